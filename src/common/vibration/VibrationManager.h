// Haptic feedback of play, as the game flow asks for it.
#pragma once

#include "engine/di/Injectable.h"
#include "engine/haptics/Haptics.h"

namespace Corvane {

/// The vibration service. The game flow asks for single haptics; the service decides whether the device
/// and the player's vibration setting allow them.
class VibrationManager : public Engine::Injectable {
public:
    /// Plays the haptic of `type` when vibrations are on and the device supports haptics.
    virtual void Haptic(Engine::HapticType type) = 0;
};

}  // namespace Corvane
