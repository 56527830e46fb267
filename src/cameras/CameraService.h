// Which camera rig shows the game: the camera state and the game events that change it.
#pragma once

#include "cameras/GameCameraState.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Transform;
}

namespace Corvane {

class BoostersManager;
class CannonBall;
class CannonController;
class FrenzyManager;
class GameManager;
class LevelManager;
class OmbrixABManager;
class OmbrixMarketingConfig;
struct Trajectory;

/// Single service of the game scene. It starts in Overview; a level load cuts back to it, the menu and
/// the start of each aim blend to Overview and Aim; a shot goes to Frenzy for volleys (frenzy, multishot
/// or laser booster), else to Shoot when the ball will hit something (and the configuration lets the camera
/// leave the cannon); the ball's approach turns Shoot into Crash; a laser shows Laser until it ends.
class CameraService : public Engine::Injectable {
public:
    /// (previous, current, instant): raised on every SetCameraState, also when the state stays the same.
    Engine::Event<GameCameraState, GameCameraState, bool> OnCameraStateChanged;
    /// A new overview position was set.
    Engine::Event<Engine::Transform*> OnOverviewCameraPositionChanged;

    /// The state shown now.
    GameCameraState CurrentCameraState = GameCameraState::None;
    /// The state before it (during OnCameraStateChanged still the old state).
    GameCameraState PreviousCameraState = GameCameraState::None;
    /// The node the overview rig follows, or null before a level set one.
    Engine::Transform* OverviewCameraPosition = nullptr;

    void InjectFields(Engine::Injector& in) override;
    /// Subscribes to the game (game state, round state, shots, approach, level loads) and starts in Overview.
    void Inject() override;

    /// Makes `newState` current and raises OnCameraStateChanged(previous, new, instant).
    void SetCameraState(GameCameraState newState, bool instant);
    /// Stores the overview position and raises OnOverviewCameraPositionChanged.
    void SetOverviewCameraPosition(Engine::Transform* trans);

private:
    void OnLaserStarted() { SetCameraState(GameCameraState::Laser, false); }
    void OnLaserEnded() { SetCameraState(GameCameraState::Aim, false); }
    void OnProjectileShoot(const Trajectory& trajectory);
    void OnTargetReached(CannonBall* ball);
    bool IsVolleyShot() const;

    GameManager* _gameManager = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    CannonController* _cannonController = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
    OmbrixMarketingConfig* _marketingConfig = nullptr;
    BoostersManager* _boostersManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
