// The camera rigs of the game scene, one per camera state.
#pragma once

#include <vector>

#include "cameras/VirtualCameraController.h"

namespace Engine {
class Transform;
}

namespace Corvane {

class CannonBall;
class CannonController;
class DestructibleObjectRoot;
class FrenzyManager;
class LevelManager;
class OmbrixABManager;
class OmbrixMarketingConfig;
struct Trajectory;

/// The aiming view: looks at the castle's pivot; it follows the cannon's aim marker (authored).
class AimCameraController : public VirtualCameraController {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    LevelManager* _levelManager = nullptr;
};

/// Rides 4 m behind and 1.5 m above the flying cannonball, looking at its predicted hit; stops where it is
/// when the ball reaches the hit. Its blend is 1.6 s. Unavailable while the camera is told to stay behind
/// the cannon.
class ShootCameraController : public VirtualCameraController {
public:
    /// The node placed at the predicted hit ("ShotCameraLookAt", made beside the rig's parent).
    Engine::Transform* hitPosition = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;

protected:
    bool IsAvailable() const override;

private:
    void OnShot(CannonBall* ball, const Trajectory& trajectory);

    CannonController* _cannonController = nullptr;
    OmbrixMarketingConfig* _marketingConfig = nullptr;
};

/// Looks at the impact from `distanceXZ` back along the cannon-to-impact direction and `distanceY` up:
/// on every shot it moves its follow and look-at nodes there. Unavailable while the camera stays behind
/// the cannon.
class CrashCameraController : public VirtualCameraController {
public:
    /// Horizontal distance back from the impact.
    float distanceXZ = 60.0f;
    /// Height above the impact.
    float distanceY = 30.0f;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

protected:
    bool IsAvailable() const override;

private:
    LevelManager* _levelManager = nullptr;
    CannonController* _cannonController = nullptr;
    OmbrixMarketingConfig* _marketingConfig = nullptr;
};

/// The level's overview: follows the overview position the level sets (or, in the configuration with the
/// newer placement, the marker under the cannon) and looks at the castle or the level's look-at node.
class OverviewCameraController : public VirtualCameraController {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    CannonController* _cannonController = nullptr;
    bool _fixedPosition = false;
};

/// Over a volley: looks at the average hit of the volley and rises `height` above a point 60% of the way
/// from the cannon to it.
class FrenzyCameraController : public VirtualCameraController {
public:
    /// Height of the camera above the cannon-to-hits line.
    float height = 40.0f;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    void OnFrenzyShoot(const std::vector<Trajectory>& trajectories);

    LevelManager* _levelManager = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
};

/// While a laser burns: looks at the castle or the level's look-at node (its follow target is authored).
class LaserCameraController : public VirtualCameraController {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    LevelManager* _levelManager = nullptr;
};

}  // namespace Corvane
