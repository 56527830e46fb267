// The two clocks the tamper-resistant time reads: the device's wall clock, which the player can set, and the
// kernel's boot clock, which nobody can set.
#pragma once

#include <chrono>
#include <string>

#include "common/storage/PersistentStorage.h"

namespace Corvane::Common {

/// Source of the device's clocks; the system's in the game, a hand-moved one in tests.
class DeviceClocks {
public:
    virtual ~DeviceClocks() = default;
    /// The wall clock (UTC); the player may set it to anything.
    virtual Date Now() const = 0;
    /// Time since the machine booted, suspend included; it only ever moves forward within one boot.
    virtual std::chrono::nanoseconds SinceBoot() const = 0;
    /// Identifies the current boot ("" when unknown): a new id means the boot clock started again.
    virtual std::string BootId() const = 0;
};

/// The machine's clocks: the system clock, CLOCK_BOOTTIME and the kernel's boot id.
class SystemClocks : public DeviceClocks {
public:
    Date Now() const override;
    std::chrono::nanoseconds SinceBoot() const override;
    std::string BootId() const override;
};

}  // namespace Corvane::Common
