// The cannon model of a skin: barrel preview while aiming, launch decisions, recoil and charge, volleys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/Ray.h"
#include "engine/tween/Tween.h"
#include "shooting/ShootInputData.h"
#include "shooting/Trajectory.h"

namespace Engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Corvane {

class BoostersManager;
namespace UI {
class PerfectViewManager;
}
class CannonController;
class FrenzyManager;
struct LaserBoosterItem;
struct GameConfig;
class PerksManager;
struct PowerPerkConfig;
struct RadiusPerkConfig;
class LevelManager;
class OmbrixABManager;
class TrajectoryManager;
namespace Common {
class ObjectPoolService;
}

/// Component on a cannon model. The model named kTweenCannonName is animated by tweens; every other model
/// has an animator whose "Shoot" and "Perfect" clips call Shooted at their firing frame.
class Cannon : public Engine::Component, public Engine::Injectable {
public:
    /// Name of the model that recoils by tweens instead of an animator.
    static constexpr const char* kTweenCannonName = "Cannon_01";
    /// Seconds a flight is predicted for.
    static constexpr float kTrajectoryTime = 10.0f;

    // --- authored parts ---
    /// Plays "Shoot" and "Perfect"; absent on the tween-animated model.
    Engine::Animator* animator = nullptr;
    /// Muzzle flash of an ordinary shot.
    Engine::ParticleSystem* shotFx = nullptr;
    /// Muzzle flash of a perfect shot.
    Engine::ParticleSystem* perfectFx = nullptr;
    /// Charge effect before a perfect shot or a volley (optional).
    Engine::ParticleSystem* perfectChargeFx = nullptr;
    /// Loops while frenzy runs (optional).
    Engine::ParticleSystem* frenzyParticle = nullptr;
    /// The barrel that recoil scales along z.
    Engine::GameObject* cannon = nullptr;
    /// Where cannonballs leave.
    Engine::GameObject* projectileStartPoint = nullptr;
    /// Turns about the vertical axis while aiming.
    Engine::GameObject* cannonLeftRight = nullptr;
    /// Tilts the barrel while aiming.
    Engine::GameObject* cannonUpDown = nullptr;

    /// The barrel's forward direction.
    glm::vec3 ForwardVector() const;

    // --- shots ---
    /// Fires at a confirmed screen point (pixels); ignored while the model is inactive.
    void Shoot(float x, float y);
    /// Fires one cannonball per queued screen point, after the charge.
    void ShootFrenzy(const std::vector<ShootInputData>& frenzyInputQueue);
    /// Decides the flight of `startVelocity`, then recoils or charges.
    void FireProjectile(const glm::vec3& startVelocity);
    /// True when the flight's hit makes a perfect shot.
    bool CheckPerfect(const Trajectory& trajectory) const;
    /// Ordinary recoil, then the launch.
    void StandardHit(const glm::vec3& startVelocity, const Trajectory& trajectory);
    /// Charged shot, then the launch.
    void PerfectHit(const glm::vec3& startVelocity, const Trajectory& trajectory);
    /// Launch: muzzle effect and the cannonball.
    void Shoot(const glm::vec3& startVelocity, const Trajectory& trajectory);
    /// Launch of the laser booster: its beam along the laser ray instead of a cannonball.
    void ShootLaser(const LaserBoosterItem& laser);
    /// Computes the cannonball's strength and asks the controller to spawn it.
    void InitCanonball(const glm::vec3& startVelocity, const Trajectory& trajectory);
    /// Firing frame of the animations: the waiting volley, else the cached launch.
    void Shooted();
    /// Launches every queued point of a volley in order.
    void SpawnFrenzyCannonballs(const std::vector<ShootInputData>& queue);

    // --- launch math ---
    /// World target point of a screen point; `isPerfect` tells whether it is an explosive barrel.
    glm::vec3 GetEndPosition(float x, float y, bool& isPerfect) const;
    /// Launch velocity reaching `endPosition` with the configured horizontal speed.
    glm::vec3 GetStartVelocity(const glm::vec3& endPosition, bool isPerfect) const;
    /// Preview velocity: the straight shot at the castle turned by yaw and pitch offsets (degrees).
    glm::vec3 GetStartVelocity(float offset1, float offset2) const;
    /// Main-camera ray through a screen point.
    Engine::Ray GetRay(float screenPosX, float screenPosY) const;

    // --- handlers ---
    /// Turns the barrel to preview the aim (degrees from the straight shot).
    void OnBaseballInputChanged(float yaw, float pitch);
    /// Frenzy began: the barrel back to the straight shot, the frenzy particle on.
    void OnFrenzyStarted();
    /// Frenzy ended or the level unloads: the frenzy particle off and cleared.
    void FrenzyEnded();

    /// The last decided launch velocity.
    const glm::vec3& CachedStartVelocity() const { return _cachedStartVelocity; }
    /// The last decided trajectory.
    const Trajectory& CachedTrajectory() const { return _cachedTrajectory; }
    /// Ray from the muzzle toward the last target point.
    const Engine::Ray& LaserRay() const { return _laserRay; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    glm::vec3 StartPoint() const;
    void PlayEffect(Engine::ParticleSystem* fx);
    void SetTrigger(const std::string& name);
    Engine::Tween RecoilTween(float scaleZ, float duration);
    void ChargeThen(std::function<void()> fire);

    OmbrixABManager* _abManager = nullptr;
    TrajectoryManager* _trajectoryManager = nullptr;
    LevelManager* _levelManager = nullptr;
    CannonController* _cannonController = nullptr;
    PerksManager* _perksManager = nullptr;
    BoostersManager* _boostersManager = nullptr;
    UI::PerfectViewManager* _perfectViewManager = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
    Common::ObjectPoolService* _objectPoolService = nullptr;
    const GameConfig* _gameConfig = nullptr;
    std::shared_ptr<RadiusPerkConfig> radiusPerkConfig;
    std::shared_ptr<PowerPerkConfig> powerPerkConfig;
    Engine::SubscriptionSet _subscriptions;

    glm::vec3 _cachedStartVelocity{0.0f};
    Trajectory _cachedTrajectory;
    std::vector<ShootInputData> _shootInputData;
    bool _volleyWaiting = false;
    Engine::Ray _laserRay;
    Engine::Tween _recoil;
};

}  // namespace Corvane
