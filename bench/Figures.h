// Helpers shared by the benchmark suites: direct timing and the one-line `figure:` output.
#pragma once

#include <chrono>
#include <cstdio>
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

}  // namespace Bench
