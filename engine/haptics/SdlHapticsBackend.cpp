/*
 * Drives rumble through one SDL device chosen at construction. Game controllers are tried first,
 * and plain haptic devices only when no controller qualifies, so at most one of the two handles is
 * set. Rumble and IsSupported go by those handles, and the destructor releases what the
 * constructor acquired.
 */
#include "engine/haptics/SdlHapticsBackend.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {

SdlHapticsBackend::SdlHapticsBackend() {
    // Each flag remembers a successful init, so the destructor quits exactly the subsystems
    // started here.
    _controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    _haptics = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (_controllers)
        for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i) {
            if (!SDL_IsGameController(i)) continue;
            SDL_GameController* c = SDL_GameControllerOpen(i);
            if (c && SDL_GameControllerHasRumble(c)) {
                _controller = c;
                const char* name = SDL_GameControllerName(c);
                _name = std::string("SDL game controller: ") + (name ? name : "unnamed");
            } else if (c) {
                // A controller without rumble is closed at once, as only the chosen one is kept
                // for the destructor.
                SDL_GameControllerClose(c);
            }
        }
    if (_haptics && !_controller)
        for (int i = 0; i < SDL_NumHaptics() && !_haptic; ++i) {
            SDL_Haptic* h = SDL_HapticOpen(i);
            // SDL needs the rumble effect initialised before SDL_HapticRumblePlay can work, so a
            // device failing that is passed over.
            if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
                _haptic = h;
                const char* name = SDL_HapticName(i);
                _name = std::string("SDL haptic: ") + (name ? name : "unnamed");
            } else if (h) {
                SDL_HapticClose(h);
            }
        }
    Log::Info("Haptics: " + _name);
}

SdlHapticsBackend::~SdlHapticsBackend() {
    // Devices close before their subsystems quit, while their handles are still valid.
    if (_controller) SDL_GameControllerClose(_controller);
    if (_haptic) SDL_HapticClose(_haptic);
    if (_haptics) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    if (_controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlHapticsBackend::IsSupported() const {
    return _controller || _haptic;
}

bool SdlHapticsBackend::Rumble(const RumblePattern& pattern) {
    auto motor = [](float strength) {
        // Clamping prevents overflow of the 16-bit range, and adding 0.5 rounds to nearest: 0.5
        // gives 32768, 1.0 gives 65535.
        return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f + 0.5f);
    };
    if (_controller)
        return SDL_GameControllerRumble(_controller, motor(pattern.lowFrequency),
                                        motor(pattern.highFrequency), pattern.milliseconds) == 0;
    // This call takes a single strength, so the stronger motor wins: 0.2 low and 0.4 high play at
    // 0.4.
    if (_haptic)
        return SDL_HapticRumblePlay(
                   _haptic, std::clamp(std::max(pattern.lowFrequency, pattern.highFrequency), 0.0f, 1.0f),
                   pattern.milliseconds) == 0;
    return false;
}

}  // namespace Engine
