// The game's sounds: listens to play events and starts the clips of the sounds configuration on three players
// (effects, cross-fading loops, ambience); the sounds switch drives the mixer's "Volume".
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"
#include "game/GameState.h"

namespace Engine {
class AudioClip;
}

namespace Corvane {

class BoostersManager;
class CannonController;
class CurrencyManager;
class FrenzyManager;
class GameManager;
class LevelMapController;
class OmbrixABManager;
class SaveManager;
struct SoundsConfig;
struct Trajectory;

namespace Common {
class SoundPlayer;
class SoundPlayerWithCrossfade;
}  // namespace Common

/// Scene component of the game scene.
class SoundsController : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the effects player.
    Common::SoundPlayer* soundPlayer = nullptr;
    /// Authored: the player of the aiming and laser loops.
    Common::SoundPlayerWithCrossfade* soundPlayerWithCrossfade = nullptr;
    /// Authored: the ambience player (one voice per ambience clip).
    Common::SoundPlayer* ambientSoundPlayer = nullptr;
    /// Authored: seconds between two fall sounds of a collapse.
    float maxFallSoundTimeDelay = 1.0f;
    /// Authored: landings that give a fall sound before that time has passed.
    int maxFallSoundCountDelay = 100;

    /// Mixer volume of the sounds switch (decibels).
    static constexpr float kSoundsOnDecibels = 0.0f;
    /// Mixer volume with the sounds switch off (silence).
    static constexpr float kSoundsOffDecibels = -80.0f;

    /// Voice of the running aiming loop, -1 when none.
    int AimingLoopSoundId() const { return _aimingLoopSoundId; }

    void InjectFields(Engine::Injector& in) override;
    /// Takes the sounds configuration and, when there is one, subscribes to the game's events.
    void Inject() override;
    /// Silences the ambience outside play.
    void Start() override;
    void OnDestroy() override;

private:
    bool SoundsOn() const;
    void RefreshMixer();
    void OnGameStateChanged(GameState previous, GameState next);
    void OnRoundStateChanged(RoundState next);
    void OnProjectileShoot(const Trajectory& trajectory);
    void OnTargetHit();
    /// Starts `clips` one-shot on the effects player while the sounds switch is on.
    void PlayIfOn(std::initializer_list<std::shared_ptr<Engine::AudioClip>> clips);
    void OnElementHitGround();
    void StartAmbience(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips);
    void StartAimingLoop();
    void EndAimingLoop(bool playOut);
    bool ExplosionBoosterActive() const;

    GameManager* _gameManager = nullptr;
    SaveManager* _saveManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    CannonController* _cannonController = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    BoostersManager* _boostersManager = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
    LevelMapController* _levelMapController = nullptr;
    std::shared_ptr<SoundsConfig> _soundsConfig;
    int _aimingLoopSoundId = -1;
    int _laserLoopSoundId = -1;
    int _objectsSinceLastFallSound = 0;
    float _lastFallSoundTime = 0.0f;
    Engine::SubscriptionSet _subscriptions;
};

/// On the SoundsController's node: binds it, and the node's own SoundPlayer under "UI" (interface sounds).
class SoundsControllerInstaller : public Engine::Component, public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
