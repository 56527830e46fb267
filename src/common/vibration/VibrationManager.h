// Haptic feedback of play: shots, hits and the pieces of a collapsing castle landing.
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/haptics/Haptics.h"

namespace Engine {
class World;
}

namespace Corvane {

class CannonController;
class GameManager;
class SaveManager;

/// Single service of the game scenes. Plays haptics when the player's vibration setting is on and the device
/// supports them: a medium impact per shot, light taps (medium when many land at once) while a castle falls.
class VibrationManager : public Engine::Injectable {
public:
    /// Seconds between two collapse taps.
    float maxVibrationTimeDelay = 0.1f;
    /// Landings that give a tap (a medium one) before that time has passed.
    int maxVibrationCountDelay = 5;

    /// Asks the world's haptics whether the device supports them (once).
    VibrationManager();

    /// Whether the device can play haptics (the options show the switch only then).
    bool hapticsSupported() const { return _hapticsSupported; }
    /// Plays the haptic of `type` when vibrations are on and the device supports haptics.
    void Haptic(Engine::HapticType type);
    /// A plain device vibration when vibrations are on.
    void Vibrate();
    /// True when a collapse tap is due: its time has passed or enough pieces landed since the last one.
    bool IsFallVibrationReady() const;

    void InjectFields(Engine::Injector& in) override;
    /// Subscribes to shots and to castle pieces landing.
    void Inject() override;

private:
    void OnElementHitGround();
    float Now() const;

    SaveManager* saveManager = nullptr;
    GameManager* gameManager = nullptr;
    CannonController* cannonController = nullptr;
    Engine::World* _world = nullptr;
    Engine::Haptics* _haptics = nullptr;
    bool _hapticsSupported = false;
    float lastVibrationTime = 0.0f;
    int objectsSinceLastVibration = 0;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
