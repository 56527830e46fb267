// A hand-moved pair of device clocks for headless tests: the wall clock and the boot clock move together
// with Advance, or apart when a test sets the wall clock or reboots.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "common/time/BootClockTimePlugin.h"
#include "common/time/DeviceClocks.h"
#include "common/time/UnbiasedTime.h"

namespace ClockTesting {

using namespace std::chrono_literals;
using Corvane::Common::Date;

struct TestClocks : Corvane::Common::DeviceClocks {
    Date wall = Date(std::chrono::sys_days(std::chrono::year(2026) / 6 / 1));
    std::chrono::nanoseconds sinceBoot = 3600s;
    std::string bootId = "boot-1";

    Date Now() const override { return wall; }
    std::chrono::nanoseconds SinceBoot() const override { return sinceBoot; }
    std::string BootId() const override { return bootId; }

    /// Real time passes: both clocks move.
    void Advance(std::chrono::nanoseconds d) {
        wall += std::chrono::duration_cast<Corvane::Common::Ticks>(d);
        sinceBoot += d;
    }
    /// The player sets the wall clock: only it moves.
    void MoveWall(std::chrono::nanoseconds d) { wall += std::chrono::duration_cast<Corvane::Common::Ticks>(d); }
    /// The machine restarts: a new boot id and a boot clock near zero.
    void Reboot() {
        bootId += "'";
        sinceBoot = 20s;
    }
};

/// Makes instances of UnbiasedTime created from now on read `clocks` through the boot-clock plugin
/// recording in `folder`; restores the system's on destruction.
struct UseTestClocks {
    std::shared_ptr<TestClocks> clocks;
    explicit UseTestClocks(const std::filesystem::path& folder,
                           std::shared_ptr<TestClocks> shared = std::make_shared<TestClocks>())
        : clocks(std::move(shared)) {
        UnbiasedTime::SetPlatform({clocks, std::make_shared<Corvane::Common::BootClockTimePlugin>(
                                               clocks, folder / Corvane::Common::BootClockTimePlugin::RecordFileName)});
    }
    ~UseTestClocks() { UnbiasedTime::SetPlatform({}); }
};

}  // namespace ClockTesting
