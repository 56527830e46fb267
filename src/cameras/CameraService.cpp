/*
 * Turns game events into one current camera state and announces it through OnCameraStateChanged.
 * Menu, aiming, level loads, shots, ball arrivals and lasers are all subscribed in Inject, and
 * their handlers end in SetCameraState, the single place that writes the state and raises the
 * event. Shots are the only input with real branching: volley first, then the conditions under
 * which the camera may leave the cannon.
 */
#include "cameras/CameraService.h"

#include "boosters/BoostersManager.h"
#include "engine/di/Injector.h"
#include "destruction/IDestructible.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "shooting/CannonBall.h"
#include "shooting/CannonController.h"
#include "shooting/FrenzyManager.h"
#include "shooting/IPerfectTarget.h"
#include "shooting/LaserBehaviour.h"
#include "shooting/Trajectory.h"

namespace Corvane {

void CameraService::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_levelManager);
    in.Get(_abManager);
    in.Get(_cannonController);
    in.Optional(_frenzyManager);
    in.Get(_marketingConfig);
    in.Optional(_boostersManager);
}

void CameraService::Inject() {
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
        if (next == GameState::Menu) SetCameraState(GameCameraState::Overview, false);
    });
    _subscriptions += _gameManager->OnRoundStateChanged.Subscribe([this](RoundState, RoundState next) {
        if (next == RoundState::Aiming) SetCameraState(GameCameraState::Aim, false);
    });
    _subscriptions += _cannonController->OnProjectileShoot.Subscribe(
        [this](CannonBall*, const Trajectory& trajectory) { OnProjectileShoot(trajectory); });
    _subscriptions += CannonBall::OnTargetReached.Subscribe([this](CannonBall* ball) { OnTargetReached(ball); });
    _subscriptions += LaserBehaviour::OnLaseringStarted.Subscribe([this](LaserBehaviour*) { OnLaserStarted(); });
    _subscriptions += LaserBehaviour::OnLaseringEnded.Subscribe([this](LaserBehaviour*) { OnLaserEnded(); });
    _subscriptions += _levelManager->OnLevelLoaded.Subscribe(
        [this](int) { SetCameraState(GameCameraState::Overview, true); });
    // Starting from None makes the first event below report (None, Overview, false).
    PreviousCameraState = GameCameraState::None;
    SetCameraState(GameCameraState::Overview, false);
}

// The current state is written before the event and the previous one after it, so listeners can
// read both. Going from Aim to Shoot, they see Previous = Aim and Current = Shoot; once the call
// returns, both fields hold Shoot.
void CameraService::SetCameraState(GameCameraState newState, bool instant) {
    CurrentCameraState = newState;
    OnCameraStateChanged(PreviousCameraState, newState, instant);
    PreviousCameraState = newState;
}

void CameraService::SetOverviewCameraPosition(Engine::Transform* trans) {
    OverviewCameraPosition = trans;
    OnOverviewCameraPositionChanged(trans);
}

// Frenzy and boosters are optional services, hence the null checks. With no active booster the
// pointer casts give empty pointers, so the result is false.
bool CameraService::IsVolleyShot() const {
    if (_frenzyManager && _frenzyManager->IsFrenzyActive()) return true;
    if (!_boostersManager) return false;
    const std::shared_ptr<BoosterItem>& booster = _boostersManager->activeBooster();
    return std::dynamic_pointer_cast<MultishotBoosterItem>(booster) || std::dynamic_pointer_cast<LaserBoosterItem>(booster);
}

void CameraService::OnProjectileShoot(const Trajectory& trajectory) {
    if (IsVolleyShot()) {
        SetCameraState(GameCameraState::Frenzy, false);
        return;
    }
    if (!trajectory.IsHit() || _marketingConfig->machinegunMode) return;
    const GameConfig* config = _abManager->GetCurrentConfig().get();
    const bool onlyPerfect = config && config->cameraStaysIfNoPerfect;
    // A null objectHit also fails this cast, so the camera stays where it is.
    if (onlyPerfect && !dynamic_cast<IPerfectTarget*>(trajectory.objectHit)) return;
    SetCameraState(GameCameraState::Shoot, false);
}

void CameraService::OnTargetReached(CannonBall*) {
    // Arrivals count only while riding a ball: the first one moves Shoot to Crash, and later ones,
    // or those during Frenzy or Aim, change nothing.
    if (CurrentCameraState == GameCameraState::Shoot) SetCameraState(GameCameraState::Crash, false);
}

}  // namespace Corvane
