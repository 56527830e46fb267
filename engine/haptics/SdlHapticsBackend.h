// Rumble through SDL: the first game controller that can rumble, else the first haptic device that can.
#pragma once

#include <string>

#include "engine/haptics/Haptics.h"

struct _SDL_GameController;
struct _SDL_Haptic;

namespace Engine {

/// Opens SDL's game-controller and haptic subsystems and picks a rumble device once, when created.
/// Without one it is unsupported.
class SdlHapticsBackend final : public HapticsBackend {
public:
    /// Finds a device (none is not an error: IsSupported says so).
    SdlHapticsBackend();
    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    /// True when a rumble device was found.
    bool IsSupported() const override;
    /// Starts the rumble (it stops by itself after its duration while SDL pumps events).
    bool Rumble(const RumblePattern& pattern) override;
    /// "SDL game controller: NAME", "SDL haptic: NAME" or "SDL: no rumble device".
    std::string Name() const override { return _name; }

private:
    bool _controllers = false;
    bool _haptics = false;
    _SDL_GameController* _controller = nullptr;
    _SDL_Haptic* _haptic = nullptr;
    std::string _name = "SDL: no rumble device";
};

}  // namespace Engine
