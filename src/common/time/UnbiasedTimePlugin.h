// The four calls of the trusted-time plugin that measures how far the device clock is off.
#pragma once

#include <cstdint>

namespace Corvane::Common {

/// A component that knows a clock the player cannot set and measures the device clock against it.
class UnbiasedTimePlugin {
public:
    virtual ~UnbiasedTimePlugin() = default;
    /// "vtcOnSessionStart": the game starts or returns to the foreground.
    virtual void OnSessionStart() = 0;
    /// "vtcOnSessionEnd": the game goes to the background or quits.
    virtual void OnSessionEnd() = 0;
    /// "vtcTimestampOffset": device clock minus trusted clock, in whole seconds.
    virtual int64_t TimestampOffset() = 0;
    /// "vtcUsingDeviceTime": there is no trusted time and the device clock is taken as it is.
    virtual bool UsingDeviceTime() = 0;
};

}  // namespace Corvane::Common
