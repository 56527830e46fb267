// The trusted-time plugin of desktop and headless runs: the wall clock measured against the kernel's boot clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/time/DeviceClocks.h"
#include "common/time/UnbiasedTimePlugin.h"

namespace Corvane::Common {

/// The boot clock only moves forward and nobody can set it, so within one boot the wall clock's progress
/// beyond the boot clock's is exactly how far the player moved the wall clock. At each session end the
/// plugin records the boot id, both clocks and its offset in a small file; at the next start within the same
/// boot the offset grows by the wall clock's jump since then. Without a record, with an unreadable one, or
/// after a reboot there is no trusted reference: the offset starts at 0 and the plugin reports that it uses
/// the device time (jumps during that session are still measured and recorded at its end).
class BootClockTimePlugin : public UnbiasedTimePlugin {
public:
    /// Name of the record in the data folder.
    static constexpr const char* RecordFileName = "unbiasedTime.json";

    /// Reads `clocks`; keeps its record in `recordFile`.
    BootClockTimePlugin(std::shared_ptr<const DeviceClocks> clocks, std::filesystem::path recordFile);

    void OnSessionStart() override;
    void OnSessionEnd() override;
    int64_t TimestampOffset() override;
    bool UsingDeviceTime() override { return _usingDeviceTime; }

private:
    /// Both clocks at one moment and the wall clock's offset then.
    struct Reference {
        std::string bootId;
        std::chrono::nanoseconds sinceBoot{0};
        Date wall;
        std::chrono::nanoseconds offset{0};
    };
    Reference Measure() const;
    std::optional<Reference> ReadRecord() const;
    void WriteRecord(const Reference& reference) const;

    std::shared_ptr<const DeviceClocks> _clocks;
    std::filesystem::path _recordFile;
    std::optional<Reference> _start;
    bool _usingDeviceTime = true;
};

}  // namespace Corvane::Common
