// Helpers shared by the benchmark suites: direct timing and the one-line `figure:` output.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace Bench {

/// Mean wall-clock microseconds of one call of `f` over `reps` calls.
template <class F>
double MicrosPerCall(F&& f, int reps) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / reps;
}

/// Prints one headline figure as `figure: NAME VALUE UNIT`.
inline void Figure(const char* name, double value, const char* unit) {
    std::printf("figure: %s %.4g %s\n", name, value, unit);
}

/// Resident memory of process `pid` ("self" for this one) in megabytes, from /proc; 0 when unreadable.
inline double ResidentMegabytes(const std::string& pid = "self") {
    std::FILE* f = std::fopen(("/proc/" + pid + "/statm").c_str(), "r");
    if (!f) return 0.0;
    long size = 0, resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

/// Switches a `perf record --control=fifo:CTL,ACK -D -1` session on and off around the code to profile, so a
/// profile shows one frame of a long run: BB_PERF_CTL and BB_PERF_ACK name the two fifos, BB_PROFILE the part
/// of the run to record. Without them it does nothing.
class PerfWindow {
public:
    /// A window for the part `part` of the run (recorded when BB_PROFILE equals it).
    explicit PerfWindow(const char* part) {
        const char* wanted = std::getenv("BB_PROFILE");
        const char* ctl = std::getenv("BB_PERF_CTL");
        const char* ack = std::getenv("BB_PERF_ACK");
        if (!wanted || !ctl || !ack || std::string(wanted) != part) return;
        _ctl = std::fopen(ctl, "w");
        _ack = std::fopen(ack, "r");
    }
    ~PerfWindow() {
        if (_ctl) std::fclose(_ctl);
        if (_ack) std::fclose(_ack);
    }
    PerfWindow(const PerfWindow&) = delete;
    PerfWindow& operator=(const PerfWindow&) = delete;
    /// Starts recording (returns once perf has answered).
    void Enable() { Send("enable"); }
    /// Stops recording.
    void Disable() { Send("disable"); }

private:
    void Send(const char* command) {
        if (!_ctl || !_ack) return;
        std::fprintf(_ctl, "%s\n", command);
        std::fflush(_ctl);
        char answer[16];
        if (!std::fgets(answer, sizeof answer, _ack)) {
            std::fclose(_ctl);
            _ctl = nullptr;
        }
    }
    std::FILE* _ctl = nullptr;
    std::FILE* _ack = nullptr;
};

}  // namespace Bench
