// Helpers shared by the benchmark suites: direct timing and the one-line `figure:` output.
#pragma once

#include <chrono>
#include <cstdio>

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

}  // namespace Bench
