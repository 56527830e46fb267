// The clock of the publisher services: real seconds since start-up and the time stamp of an event.
#pragma once

#include <string>

namespace Corvane {

/// Reads the running world's real-time clock (a fixed frame step in headless runs). With `fixed`, time stamps
/// are that clock counted from 1970-01-01T00:00:00Z, so two runs with one seed write identical files.
class PublisherClock {
public:
    explicit PublisherClock(bool fixed = false) : _fixed(fixed) {}

    /// Real seconds since the world started (0 without a world).
    double RealtimeSinceStartup() const;
    /// ISO-8601 UTC with milliseconds, "2026-03-01T12:00:00.250Z".
    std::string Timestamp() const;
    /// True when stamps come from the run's own clock.
    bool IsFixed() const { return _fixed; }
    /// Formats seconds since the epoch as a time stamp.
    static std::string Format(double secondsSinceEpoch);

private:
    bool _fixed;
};

}  // namespace Corvane
