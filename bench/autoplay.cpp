// Headless play as balance work runs it: the real program, one core, the bot playing level after level.
// Figures: speed as a multiple of real time, and whether memory and speed stay flat over a long run
// (resident memory after the last level against after level 20, wall time of the last 50 levels against the
// first 50). BB_BENCH_LEVELS shortens the run (default 200 levels).
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Figures.h"

namespace {

using Clock = std::chrono::steady_clock;

/// What the program reported and cost for one level.
struct LevelSample {
    double simulatedSeconds = 0.0;  ///< the bot line's "seconds"
    double wallSeconds = 0.0;       ///< since the previous level's line
    double residentMegabytes = 0.0; ///< the program's resident size when the line arrived
};

/// Runs the game headless on one core and samples every level line as it arrives.
std::vector<LevelSample> PlayHeadless(int levels, const std::filesystem::path& dataDir) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        // One core: balance runs are spread one per core.
        cpu_set_t allowed;
        if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
            for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
                if (CPU_ISSET(cpu, &allowed)) {
                    cpu_set_t one;
                    CPU_ZERO(&one);
                    CPU_SET(cpu, &one);
                    ::sched_setaffinity(0, sizeof one, &one);
                    break;
                }
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const std::string count = std::to_string(levels), dir = dataDir.string();
        ::execl(BB_GAME_EXECUTABLE, BB_GAME_EXECUTABLE, "--headless", "--autoplay", "--levels", count.c_str(), "--seed",
                "1", "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(out[1]);
    std::vector<LevelSample> samples;
    std::FILE* lines = ::fdopen(out[0], "r");
    char* line = nullptr;
    size_t capacity = 0;
    auto last = Clock::now();
    const std::string pid = std::to_string(child);
    while (::getline(&line, &capacity, lines) > 0) {
        const char* seconds = std::strstr(line, "\"seconds\": ");
        if (std::strncmp(line, "{\"level\"", 8) != 0 || !seconds) continue;
        LevelSample s;
        s.residentMegabytes = Bench::ResidentMegabytes(pid);
        const auto now = Clock::now();
        s.wallSeconds = std::chrono::duration<double>(now - last).count();
        last = now;
        s.simulatedSeconds = std::atof(seconds + std::strlen("\"seconds\": "));
        samples.push_back(s);
    }
    std::free(line);
    std::fclose(lines);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::fprintf(stderr, "the game exited with status %d\n", status);
    return samples;
}

/// Simulated over wall seconds of levels [first, last).
double Speed(const std::vector<LevelSample>& s, size_t first, size_t last) {
    double simulated = 0.0, wall = 0.0;
    for (size_t i = first; i < last; ++i) {
        simulated += s[i].simulatedSeconds;
        wall += s[i].wallSeconds;
    }
    return wall > 0.0 ? simulated / wall : 0.0;
}

double Wall(const std::vector<LevelSample>& s, size_t first, size_t last) {
    double wall = 0.0;
    for (size_t i = first; i < last; ++i) wall += s[i].wallSeconds;
    return wall;
}

}  // namespace

int main() {
    const char* requested = std::getenv("BB_BENCH_LEVELS");
    const int levels = std::max(1, requested ? std::atoi(requested) : 200);
    std::string pattern = (std::filesystem::temp_directory_path() / "bb-bench-play-XXXXXX").string();
    const std::filesystem::path data = ::mkdtemp(pattern.data());
    const std::vector<LevelSample> s = PlayHeadless(levels, data);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    if (s.empty()) {
        std::fprintf(stderr, "no level was reported by %s\n", BB_GAME_EXECUTABLE);
        return 1;
    }
    const size_t n = s.size();
    Bench::Figure("autoplay_levels", static_cast<double>(n), "levels");
    Bench::Figure("autoplay_speed_first_25_levels", Speed(s, 0, std::min<size_t>(n, 25)), "x_real_time");
    Bench::Figure("autoplay_speed", Speed(s, 0, n), "x_real_time");
    if (n >= 20) {
        const double at20 = s[19].residentMegabytes;
        Bench::Figure("autoplay_resident_after_level_20", at20, "MB");
        Bench::Figure("autoplay_resident_after_last_level", s[n - 1].residentMegabytes, "MB");
        Bench::Figure("autoplay_resident_last_vs_level_20", s[n - 1].residentMegabytes / at20, "ratio");
    }
    if (n >= 100) {
        Bench::Figure("autoplay_wall_first_50_levels", Wall(s, 0, 50), "s");
        Bench::Figure("autoplay_wall_last_50_levels", Wall(s, n - 50, n), "s");
        Bench::Figure("autoplay_wall_last_50_vs_first_50", Wall(s, n - 50, n) / Wall(s, 0, 50), "ratio");
        Bench::Figure("autoplay_speed_last_50_vs_first_50", Speed(s, n - 50, n) / Speed(s, 0, 50), "ratio");
    }
    return 0;
}
