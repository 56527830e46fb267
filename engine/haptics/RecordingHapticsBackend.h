// A haptics backend that plays nothing and remembers what it was asked to play (tests, headless bots).
#pragma once

#include <vector>

#include "engine/haptics/Haptics.h"

namespace Engine {

/// Reports the support it was given and keeps every rumble it accepted.
class RecordingHapticsBackend final : public HapticsBackend {
public:
    /// A device that does (or does not) support haptics.
    explicit RecordingHapticsBackend(bool supported = true) : _supported(supported) {}
    /// The support given at creation.
    bool IsSupported() const override { return _supported; }
    /// Keeps the pattern when supported; false otherwise.
    bool Rumble(const RumblePattern& pattern) override {
        if (!_supported) return false;
        _played.push_back(pattern);
        return true;
    }
    /// "recording".
    std::string Name() const override { return "recording"; }
    /// Rumbles accepted so far.
    const std::vector<RumblePattern>& Played() const { return _played; }

private:
    bool _supported;
    std::vector<RumblePattern> _played;
};

}  // namespace Engine
