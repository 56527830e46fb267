/*
 * Supplies seconds since start-up from the current world, and time stamps from either that same
 * clock or the system clock, depending on the fixed flag. Both kinds of stamp go through Format.
 */
#include "publisher/PublisherClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/World.h"

namespace Corvane {

double PublisherClock::RealtimeSinceStartup() const {
    const Engine::World* world = Engine::World::Current();
    return world ? world->GetTime().realtimeSinceStartup : 0.0;
}

std::string PublisherClock::Timestamp() const {
    if (_fixed) return Format(RealtimeSinceStartup());
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Format(std::chrono::duration<double>(now).count());
}

std::string PublisherClock::Format(double secondsSinceEpoch) {
    const double whole = std::floor(secondsSinceEpoch);
    // Rounding can reach a full second: 1.9996 gives whole 1 and 1000 ms, which the carry below
    // turns into second 2 and 000 ms.
    int millis = static_cast<int>(std::lround((secondsSinceEpoch - whole) * 1000.0));
    std::time_t seconds = static_cast<std::time_t>(whole);
    if (millis >= 1000) {
        millis -= 1000;
        ++seconds;
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

}  // namespace Corvane
