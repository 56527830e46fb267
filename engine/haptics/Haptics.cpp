/*
 * Turns haptic types into two-motor rumble patterns and plays them through an optional backend.
 * Play and Vibrate both build a request, try the backend if it reports support, then pass the
 * request to Record, whose result is the played flag. Failed and unsupported requests are
 * therefore logged too.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/World.h"
#include "engine/haptics/SdlHapticsBackend.h"

namespace Engine {

RumblePattern PatternFor(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return {0.0f, 0.3f, 15};
        case HapticType::Success:
            return {0.3f, 0.6f, 60};
        case HapticType::Warning:
            return {0.5f, 0.5f, 90};
        case HapticType::Failure:
            return {0.8f, 0.6f, 140};
        case HapticType::LightImpact:
            return {0.2f, 0.4f, 20};
        case HapticType::MediumImpact:
            return {0.5f, 0.6f, 35};
        case HapticType::HeavyImpact:
            return {1.0f, 0.8f, 60};
        case HapticType::None:
            break;
    }
    // None and values outside the enumerators end here, with zero strengths and zero duration.
    return {};
}

RumblePattern VibrationPattern() {
    return {1.0f, 1.0f, 400};
}

Haptics::Haptics() = default;
Haptics::Haptics(std::unique_ptr<HapticsBackend> backend) : _backend(std::move(backend)) {}
Haptics::~Haptics() = default;

std::unique_ptr<Haptics> Haptics::ForPlatform(bool headless) {
    if (headless) return std::make_unique<Haptics>();
    return std::make_unique<Haptics>(std::make_unique<SdlHapticsBackend>());
}

Haptics& Haptics::Of(World& world) {
    // Looks up before adding, so a backend-equipped service must join the world before the first
    // call here.
    if (Haptics* existing = world.GetSystem<Haptics>()) return *existing;
    return world.AddSystem<Haptics>();
}

bool Haptics::IsSupported() const {
    return _backend && _backend->IsSupported();
}

bool Haptics::Record(HapticRequest request) {
    const bool played = request.played;
    _requests.push_back(std::move(request));
    // Drops the oldest entry while the count keeps growing: after 300 requests, 256 remain and the
    // count is 300.
    if (_requests.size() > kRecordLimit) _requests.pop_front();
    ++_count;
    return played;
}

bool Haptics::Play(HapticType type) {
    HapticRequest r{HapticRequest::Kind::Haptic, type, PatternFor(type), false};
    // None never reaches the backend, yet is still recorded as not played.
    if (type != HapticType::None && IsSupported()) r.played = _backend->Rumble(r.pattern);
    return Record(r);
}

bool Haptics::Vibrate() {
    HapticRequest r{HapticRequest::Kind::Vibration, HapticType::None, VibrationPattern(), false};
    if (IsSupported()) r.played = _backend->Rumble(r.pattern);
    return Record(r);
}

void Haptics::ClearRequests() {
    _requests.clear();
    _count = 0;
}

}  // namespace Engine
