/*
 * Measures how far the wall clock was moved by comparing its progress with the boot clock's. A
 * session start takes fresh readings, carries on the offset of a record from the same boot and
 * keeps the result in _start. Later measurements build on _start, and the session end writes one
 * to the record file for the next start.
 */
#include "common/time/BootClockTimePlugin.h"

#include <cmath>

#include "common/logging/CrvLogger.h"
#include "engine/data/Files.h"
#include "engine/data/JsonReader.h"
#include "engine/data/LoadError.h"

namespace Corvane::Common {

namespace {
constexpr const char* kUnbiasedTimeLogTag = "UnbiasedTime";
}

BootClockTimePlugin::BootClockTimePlugin(std::shared_ptr<const DeviceClocks> clocks, std::filesystem::path recordFile)
    : _clocks(std::move(clocks)), _recordFile(std::move(recordFile)) {}

BootClockTimePlugin::Reference BootClockTimePlugin::Measure() const {
    Reference now{_clocks->BootId(), _clocks->SinceBoot(), _clocks->Now(), std::chrono::nanoseconds(0)};
    if (_start) {
        // Whatever the wall clock moved beyond the boot clock since the start is a jump of the wall clock.
        const auto wallProgress = std::chrono::duration_cast<std::chrono::nanoseconds>(now.wall - _start->wall);
        // If the wall clock advances 3610 s while the boot clock advances 10 s, the offset grows
        // by 3600 s; a clock set back lowers it.
        now.offset = _start->offset + wallProgress - (now.sinceBoot - _start->sinceBoot);
    }
    return now;
}

void BootClockTimePlugin::OnSessionStart() {
    // With _start cleared, Measure returns plain readings with offset 0, so the previous session's
    // reference does not enter the new one.
    _start.reset();
    Reference now = Measure();
    const std::optional<Reference> record = ReadRecord();
    // Boot clock readings compare only within one boot: an empty id cannot show that, and a
    // reading below the recorded one contradicts it.
    _usingDeviceTime = !record || now.bootId.empty() || record->bootId != now.bootId || now.sinceBoot < record->sinceBoot;
    if (!_usingDeviceTime) {
        const auto wallProgress = std::chrono::duration_cast<std::chrono::nanoseconds>(now.wall - record->wall);
        now.offset = record->offset + wallProgress - (now.sinceBoot - record->sinceBoot);
    }
    _start = now;
}

void BootClockTimePlugin::OnSessionEnd() {
    // An end without a start first builds a reference, so a matching record's offset is carried on
    // instead of being overwritten with 0.
    if (!_start) OnSessionStart();
    WriteRecord(Measure());
}

int64_t BootClockTimePlugin::TimestampOffset() {
    if (!_start) return 0;
    return std::llround(std::chrono::duration<double>(Measure().offset).count());
}

std::optional<BootClockTimePlugin::Reference> BootClockTimePlugin::ReadRecord() const {
    const std::optional<std::string> text = Engine::ReadFile(_recordFile);
    if (!text) return std::nullopt;
    try {
        const Engine::Json json = Engine::ParseJson(*text, _recordFile.string());
        Reference r;
        r.bootId = json.at("bootId").get<std::string>();
        r.sinceBoot = std::chrono::nanoseconds(json.at("sinceBootNs").get<int64_t>());
        r.wall = Date(Ticks(json.at("wallTicks").get<int64_t>()));
        r.offset = std::chrono::nanoseconds(json.at("offsetNs").get<int64_t>());
        return r;
    } catch (...) {
        // Anything thrown while parsing or reading a member counts as no record, so the session
        // still starts.
        CrvLogger::LogWarning(kUnbiasedTimeLogTag, "unreadable record " + _recordFile.string() + ": using the device time");
        return std::nullopt;
    }
}

void BootClockTimePlugin::WriteRecord(const Reference& reference) const {
    Engine::Json json = Engine::Json::object();
    json["bootId"] = reference.bootId;
    // ReadRecord rebuilds the values from these raw counts, so names and units must change in both
    // places together.
    json["sinceBootNs"] = static_cast<int64_t>(reference.sinceBoot.count());
    json["wallTicks"] = static_cast<int64_t>(reference.wall.time_since_epoch().count());
    json["offsetNs"] = static_cast<int64_t>(reference.offset.count());
    std::string error;
    if (!Engine::WriteFileAtomic(_recordFile, json.dump(), &error))
        CrvLogger::LogWarning(kUnbiasedTimeLogTag, "could not record the clocks: " + error);
}

}  // namespace Corvane::Common
