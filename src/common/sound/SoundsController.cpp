/*
 * Turns game events into calls on three sound players. Inject takes the configuration and
 * subscribes the handlers, which choose clips by game state, trajectory or booster. The handlers
 * share the ids of the running aiming and laser loops, where -1 means none, and the count and time
 * that thin out landing sounds. Some handlers test the sounds switch before they play, others
 * start their clip regardless and leave the muting to the mixer volume set by RefreshMixer.
 * OnDestroy drops the subscriptions, because their lambdas capture this object.
 */
#include "common/sound/SoundsController.h"

#include "boosters/BoostersManager.h"
#include "common/sound/SoundPlayer.h"
#include "common/sound/SoundPlayerWithCrossfade.h"
#include "common/sound/SoundsConfig.h"
#include "destruction/DestructibleObjectElement.h"
#include "destruction/ExplosiveBarrel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/CurrencyManager.h"
#include "progression/SaveManager.h"
#include "progression/map/LevelMapController.h"
#include "shooting/BaseballInput.h"
#include "shooting/CannonBall.h"
#include "shooting/CannonController.h"
#include "shooting/FrenzyManager.h"
#include "shooting/LaserBehaviour.h"
#include "shooting/Trajectory.h"

BB_REFLECT(Corvane::SoundsController) {
    using S = Corvane::SoundsController;
    // The handlers use all three players without a null check, which is why they are required
    // here.
    t.Field("soundPlayer", &S::soundPlayer).Required();
    t.Field("soundPlayerWithCrossfade", &S::soundPlayerWithCrossfade).Required();
    t.Field("ambientSoundPlayer", &S::ambientSoundPlayer).Required();
    t.Field("maxFallSoundTimeDelay", &S::maxFallSoundTimeDelay).Field("maxFallSoundCountDelay", &S::maxFallSoundCountDelay);
}
BB_REFLECT(Corvane::SoundsControllerInstaller) {}

namespace Corvane {

void SoundsControllerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<SoundsController>().FromComponent(GetGameObject());
    // UIButtonSound asks for its player under this same id, so the two strings must stay equal.
    container.Bind<Common::SoundPlayer>().WithId("UI").FromInstance(GetComponent<Common::SoundPlayer>());
}

void SoundsController::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_saveManager);
    in.Get(_abManager);
    // These five may stay null in a scene that does not bind them. Inject and
    // ExplosionBoosterActive test them before use.
    in.Optional(_cannonController);
    in.Optional(_currencyManager);
    in.Optional(_boostersManager);
    in.Optional(_frenzyManager);
    in.Optional(_levelMapController);
}

void SoundsController::Inject() {
    _soundsConfig = _abManager->GetCurrentConfig()->soundsConfig;
    // Leaving here means that no handler is ever subscribed, so the handlers can read
    // _soundsConfig without testing it.
    if (!_soundsConfig) return;
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe(
        [this](GameState previous, GameState next) { OnGameStateChanged(previous, next); });
    _subscriptions += _gameManager->OnRoundStateChanged.Subscribe(
        [this](RoundState, RoundState next) { OnRoundStateChanged(next); });
    // The end of the input closes the aiming loop with its closing clip. A later change to
    // Simulation then finds no loop and does nothing.
    _subscriptions += BaseballInput::OnInputEnded.Subscribe([this] {
        if (SoundsOn()) EndAimingLoop(true);
    });
    if (_cannonController) {
        _subscriptions += _cannonController->OnProjectileConfirmed.Subscribe([this](const Trajectory& trajectory) {
            if (SoundsOn() && trajectory.IsPerfect())
                soundPlayer->PlayClip(_soundsConfig->cannonballChargingPerfect, true, false);
        });
        _subscriptions += _cannonController->OnProjectileShoot.Subscribe(
            [this](CannonBall*, const Trajectory& trajectory) { OnProjectileShoot(trajectory); });
    }
    if (_frenzyManager)
        _subscriptions += _frenzyManager->OnFrenzyCharging.Subscribe(
            [this] { soundPlayer->PlayClip(_soundsConfig->cannonballChargingPerfect, true, false); });
    _subscriptions += CannonBall::OnTargetHit.Subscribe([this](CannonBall*, const Trajectory&) { OnTargetHit(); });
    // The id is kept so that the end handler can tell whether a laser loop was started.
    _subscriptions += LaserBehaviour::OnLaseringStarted.Subscribe([this](LaserBehaviour*) {
        // The aiming loop uses the same player with a fade of 2 seconds, so the time has to be set
        // again before each start.
        soundPlayerWithCrossfade->SetFadeTime(1.0f);
        _laserLoopSoundId = soundPlayerWithCrossfade->PlayClip(_soundsConfig->laserShot, false, true);
    });
    _subscriptions += LaserBehaviour::OnLaseringEnded.Subscribe([this](LaserBehaviour*) {
        if (!SoundsOn() || _laserLoopSoundId < 0) return;
        // This fade takes no voice id and is asked of the player as a whole, whereas EndAimingLoop
        // stops a single voice.
        soundPlayerWithCrossfade->FadeOutSounds(0.25f);
        _laserLoopSoundId = -1;
    });
    _subscriptions += ExplosiveBarrel::OnDirectExplosion.Subscribe(
        [this] { PlayIfOn({_soundsConfig->explosionTntNormal, _soundsConfig->rumbleExplosion}); });
    _subscriptions += ExplosiveBarrel::OnPerfectExplosion.Subscribe(
        [this] { PlayIfOn({_soundsConfig->explosionTntPerfect, _soundsConfig->rumblePerfectExplosion}); });
    _subscriptions += ExplosiveBarrel::OnTriggeredExplosion.Subscribe(
        [this] { PlayIfOn({_soundsConfig->explosionTntTriggered, _soundsConfig->rumbleExplosion}); });
    _subscriptions += DestructibleObjectElement::OnAnyElementHitGround.Subscribe(
        [this](DestructibleObjectElement*) { OnElementHitGround(); });
    if (_currencyManager)
        _subscriptions += _currencyManager->OnCurrencySpent.Subscribe(
            [this](int) { soundPlayer->PlayClip(_soundsConfig->spendCoins, true, false); });
    _subscriptions += _gameManager->OnLevelCompleted.Subscribe([this](int, int stars, int, int, int) {
        // Zero stars count as a lost level, one or more as a won level.
        soundPlayer->PlayClip(stars < 1 ? _soundsConfig->lostGameJingle : _soundsConfig->wonGameJingle, true, false);
    });
    if (_levelMapController) {
        // The map has its own ambience while it is open.
        _subscriptions += _levelMapController->Opening.Subscribe([this] {
            StartAmbience(_soundsConfig->mapAmbientSounds);
            soundPlayer->PlayClip(_soundsConfig->openMapJingle, true, false);
        });
        _subscriptions += _levelMapController->Closed.Subscribe([this] { ambientSoundPlayer->FadeOutSounds(0.2f); });
    }
    _subscriptions += _saveManager->OnSoundsChanged.Subscribe([this](bool) { RefreshMixer(); });
    // The event reports later changes only, so the present state of the switch is applied once
    // here.
    RefreshMixer();
}

void SoundsController::Start() {
    if (_soundsConfig && _gameManager->gameState != GameState::Gameplay) ambientSoundPlayer->Mute();
}

void SoundsController::OnDestroy() { _subscriptions.Clear(); }

bool SoundsController::SoundsOn() const { return _saveManager->SoundsEnabled(); }

// Sets 0 dB or -80 dB on the mixer instead of stopping voices, so running loops are heard again
// when the switch comes back on. Does nothing in a world without an audio system.
void SoundsController::RefreshMixer() {
    if (Engine::AudioSystem* audio = GetWorld().GetSystem<Engine::AudioSystem>())
        audio->GetMixer().SetFloat(Engine::Mixer::kVolumeParameter, SoundsOn() ? kSoundsOnDecibels : kSoundsOffDecibels);
}

// Replaces the running ambience. The old voices are stopped first so that repeated calls do not
// pile up loops. The clips then loop together, so a list of two gives two layers, and an empty
// list leaves the ambience silent.
void SoundsController::StartAmbience(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips) {
    ambientSoundPlayer->StopAll();
    for (const auto& clip : clips) ambientSoundPlayer->PlayClip(clip, false, true);
    ambientSoundPlayer->FadeInSounds(0.2f);
}

void SoundsController::OnGameStateChanged(GameState previous, GameState next) {
    if (next == GameState::Gameplay) {
        StartAmbience(_soundsConfig->ingameAmbientSounds);
        // The jingle belongs to a start from the menu. Entering play from another state restarts
        // just the ambience.
        if (previous == GameState::Menu) soundPlayer->PlayClip(_soundsConfig->startGameJingle, true, false);
        return;
    }
    // Reached for states other than Gameplay: the ambience fades and an aiming loop still running
    // is closed.
    ambientSoundPlayer->FadeOutSounds(0.2f);
    if (SoundsOn()) EndAimingLoop(true);
}

// Aiming starts the loop only while the game itself is in play. Simulation ends it without the
// closing clip, since the shot has its own sound.
void SoundsController::OnRoundStateChanged(RoundState next) {
    if (!SoundsOn()) return;
    if (next == RoundState::Aiming && _gameManager->gameState == GameState::Gameplay) StartAimingLoop();
    if (next == RoundState::Simulation) EndAimingLoop(false);
}

void SoundsController::StartAimingLoop() {
    soundPlayerWithCrossfade->SetFadeTime(2.0f);
    _aimingLoopSoundId = soundPlayerWithCrossfade->PlayClip(_soundsConfig->aimingLoop, false, true);
}

// Safe to call repeatedly: the id is reset on the first call, so input end, round change and game
// state change can all ask for the end while the closing clip plays at most once per loop.
void SoundsController::EndAimingLoop(bool playOut) {
    if (_aimingLoopSoundId < 0) return;
    soundPlayerWithCrossfade->Stop(_aimingLoopSoundId);
    _aimingLoopSoundId = -1;
    if (playOut) soundPlayer->PlayClip(_soundsConfig->aimingOut, true, false);
}

// False without a boosters manager, without an active booster, or when the active one is of
// another type, since the cast gives null in the last two cases.
bool SoundsController::ExplosionBoosterActive() const {
    return _boostersManager &&
           std::dynamic_pointer_cast<ExplosionBoosterItem>(_boostersManager->activeBooster()) != nullptr;
}

// The order of the tests sets the priority: with an explosion booster active, even a missed or
// perfect shot gets the booster sound. A perfect shot starts two clips, the shot and the flight.
void SoundsController::OnProjectileShoot(const Trajectory& trajectory) {
    if (!SoundsOn()) return;
    if (ExplosionBoosterActive()) {
        soundPlayer->PlayClip(_soundsConfig->explosionBoosterShot, true, false);
    } else if (trajectory.IsMissed()) {
        soundPlayer->PlayClip(_soundsConfig->shotMissed, true, false);
    } else if (trajectory.IsPerfect()) {
        soundPlayer->PlayClip(_soundsConfig->shotPerfect, true, false);
        soundPlayer->PlayClip(_soundsConfig->cannonballPerfectFlying, true, false);
    } else {
        soundPlayer->PlayClip(_soundsConfig->shotNormal, true, false);
    }
}

// The switch is tested once for the whole set, so the clips of one event start together or not at
// all.
void SoundsController::PlayIfOn(std::initializer_list<std::shared_ptr<Engine::AudioClip>> clips) {
    if (!SoundsOn()) return;
    for (const auto& clip : clips) soundPlayer->PlayClip(clip, true, false);
}

void SoundsController::OnTargetHit() {
    // The booster changes just the explosion clip; the hit and the rumble are the same in both
    // cases.
    PlayIfOn({ExplosionBoosterActive() ? _soundsConfig->explosionBoosterExplosion : _soundsConfig->explosionCannonball,
              _soundsConfig->hitCannonball, _soundsConfig->rumbleNormal});
}

// Thins out the landings of a collapse. With the defaults of 1 second and 100 landings and a last
// sound at 10.0, a landing at 10.5 is only counted, while one at 11.2 sounds because 11.0 is less
// than 11.2. The hundredth landing since the last sound is heard even within that second. Landings
// outside the simulation are not counted.
void SoundsController::OnElementHitGround() {
    if (!SoundsOn() || _gameManager->roundState != RoundState::Simulation) return;
    ++_objectsSinceLastFallSound;
    const float now = static_cast<float>(GetWorld().GetTime().time);
    if (_lastFallSoundTime + maxFallSoundTimeDelay < now || _objectsSinceLastFallSound >= maxFallSoundCountDelay) {
        soundPlayer->PlayRandomClip(_soundsConfig->singleRumbles, true, false);
        // Count and time restart together, so both limits are measured from the same sound.
        _objectsSinceLastFallSound = 0;
        _lastFallSoundTime = now;
    }
}

}  // namespace Corvane
