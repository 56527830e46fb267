// Haptic feedback: impacts and plain vibrations played on the device's rumble motors, with a record of
// every request.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/System.h"

namespace Engine {

class World;

/// Kinds of haptic feedback (32-bit values, stable).
enum class HapticType : int32_t {
    Selection = 0,     ///< a tick for a changed choice
    Success = 1,       ///< something completed
    Warning = 2,       ///< something needs attention
    Failure = 3,       ///< something failed
    LightImpact = 4,   ///< a light knock
    MediumImpact = 5,  ///< a firm knock
    HeavyImpact = 6,   ///< a hard knock
    None = 7,          ///< nothing
};

/// What the motors do: strengths 0..1 of the low- and high-frequency motors, for a time.
struct RumblePattern {
    /// Strength of the low-frequency (heavy) motor.
    float lowFrequency = 0.0f;
    /// Strength of the high-frequency (light) motor.
    float highFrequency = 0.0f;
    /// Duration in milliseconds.
    uint32_t milliseconds = 0;
};

/// The rumble each haptic type plays (None plays nothing: zero duration).
RumblePattern PatternFor(HapticType type);
/// The rumble of a plain vibration.
RumblePattern VibrationPattern();

/// One request made of the haptics service, as recorded.
struct HapticRequest {
    /// A typed haptic or a plain vibration.
    enum class Kind { Haptic, Vibration };
    /// Which call made it.
    Kind kind = Kind::Haptic;
    /// The type asked for (None for vibrations).
    HapticType type = HapticType::None;
    /// The rumble it maps to.
    RumblePattern pattern;
    /// Whether the device played it.
    bool played = false;
};

/// A device that plays rumbles.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    /// True when the device can rumble.
    virtual bool IsSupported() const = 0;
    /// Plays a rumble; false when it could not.
    virtual bool Rumble(const RumblePattern& pattern) = 0;
    /// What the backend drives ("SDL game controller: Xbox Controller", "recording"...).
    virtual std::string Name() const = 0;
};

/// The haptics service, one per world (a system without per-frame work). Without a backend (headless runs) it
/// is unsupported and plays nothing; every request is still recorded. Main thread only.
class Haptics : public System {
public:
    /// An unsupported device.
    Haptics();
    /// Plays through `backend` (nullptr: unsupported).
    explicit Haptics(std::unique_ptr<HapticsBackend> backend);
    ~Haptics() override;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    /// The service for a run: SDL's rumble devices when `headless` is false, none otherwise.
    static std::unique_ptr<Haptics> ForPlatform(bool headless);
    /// The world's service; a world without one gets an unsupported one (tests add their own first).
    static Haptics& Of(World& world);

    /// True when the device can play haptics.
    bool IsSupported() const;
    /// Plays the haptic of `type`; false when unsupported, for None, or when the device refused.
    bool Play(HapticType type);
    /// Plays a light impact.
    bool LightImpact() { return Play(HapticType::LightImpact); }
    /// Plays a medium impact.
    bool MediumImpact() { return Play(HapticType::MediumImpact); }
    /// Plays a heavy impact.
    bool HeavyImpact() { return Play(HapticType::HeavyImpact); }
    /// Plays a plain vibration; false when the device has nothing to vibrate with.
    bool Vibrate();

    /// The most recent requests, oldest first (at most kRecordLimit are kept).
    const std::deque<HapticRequest>& Requests() const { return _requests; }
    /// Requests made since creation or the last ClearRequests, including ones no longer kept.
    uint64_t RequestCount() const { return _count; }
    /// Forgets the record.
    void ClearRequests();
    /// The backend, or nullptr.
    HapticsBackend* Backend() const { return _backend.get(); }

    /// How many requests the record keeps.
    static constexpr size_t kRecordLimit = 256;

private:
    bool Record(HapticRequest request);

    std::unique_ptr<HapticsBackend> _backend;
    std::deque<HapticRequest> _requests;
    uint64_t _count = 0;
};

}  // namespace Engine
