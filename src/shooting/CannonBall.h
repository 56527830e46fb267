// A flying cannonball: launched along a decided trajectory, it explodes at its closest approach to the hit.
#pragma once

#include <limits>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/di/Injectable.h"
#include "shooting/Trajectory.h"

namespace Engine {
class Rigidbody;
class TrailRenderer;
class Transform;
}  // namespace Engine

namespace Corvane {

class GameManager;
struct GameConfig;
class LevelManager;
class OmbrixABManager;
class OmbrixMarketingConfig;
class CannonController;
enum class GameState;
namespace Common {
class ComponentCache;
class ObjectPoolService;
}  // namespace Common

/// Pooled projectile. It does not wait for a physical contact: the shot was decided by its Trajectory, so
/// it explodes on the fixed step at which it stops getting closer to the predicted hit point, and it reports
/// a miss on the step at which it starts moving away from the castle.
class CannonBall : public Engine::Component, public Engine::Injectable {
public:
    /// Horizontal distance to the hit point at which the approach is announced.
    static constexpr float approachDistance = 2.0f;
    /// Seconds past the predicted arrival after which a ball with a predicted hit explodes where it is.
    static constexpr float kOverdueSeconds = 1.0f;

    /// A cannonball with a predicted hit came within approachDistance of it (horizontally).
    static Engine::Event<CannonBall*> OnTargetReached;
    /// A cannonball exploded at its predicted hit.
    static Engine::Event<CannonBall*, const Trajectory&> OnTargetHit;
    /// A cannonball without a predicted hit started moving away from the castle.
    static Engine::Event<CannonBall*> OnTargetMissed;

    /// Developer switch: every shot counts as perfect (and also explodes).
    static bool ForcedPerfect() { return s_forcedPerfect; }
    /// Sets the developer switch.
    static void SetForcedPerfect(bool value) { s_forcedPerfect = value; }

    /// Authored, informational: the model is the perfect variant.
    bool isPerfectBall = false;
    /// Authored: the model turned along the flight when the ball impales.
    Engine::GameObject* _modelTransform = nullptr;

    /// Prepares the ball for one shot and launches it (called right after it is taken from the pool).
    virtual void Init(const glm::vec3& aStartPosition, const glm::vec3& aVelocity, const Trajectory& trajectory,
                      float damage, float explosionRadius, float knockbackMultiplier);

    /// The rigid body's velocity.
    glm::vec3 Velocity() const;
    /// Sets the rigid body's velocity.
    void SetVelocity(const glm::vec3& velocity);
    /// True when the shot has a predicted hit.
    bool isHit() const { return _objectHit != nullptr; }
    /// True for a forced perfect shot or one aimed at an explosive barrel.
    bool IsPerfect() const;
    /// The trajectory of the current shot.
    const Trajectory& GetTrajectory() const { return _trajectory; }
    /// Damage dealt at full strength by this shot's explosion.
    float GetDamage() const { return _damage; }
    /// Explosion radius of this shot.
    float GetExplosionRadius() const { return _explosionRadius; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void FixedUpdate() override;
    void OnDestroy() override;

protected:
    /// Deals fall-off damage to every castle object inside the explosion radius.
    void Explode();

private:
    void CacheParts();
    void Impact();
    void ReturnToPool();
    void OnGameStateChanged(GameState previous, GameState next);

    static inline bool s_forcedPerfect = false;

    OmbrixABManager* _abManager = nullptr;
    GameManager* _gameManager = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixMarketingConfig* _marketingConfig = nullptr;
    Common::ObjectPoolService* _objectPoolService = nullptr;
    CannonController* _cannonController = nullptr;
    std::shared_ptr<GameConfig> _gameConfig;
    Engine::SubscriptionSet _subscriptions;

    Trajectory _trajectory;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _targetPosition{0.0f};
    IDestructible* _objectHit = nullptr;
    float _damage = 0.0f;
    float _explosionRadius = 0.0f;
    float _knockbackMultiplier = 0.0f;
    float _currentDistanceToTarget = std::numeric_limits<float>::infinity();
    bool _reachEventSent = false;
    bool _missEventSent = false;
    bool _inFlight = false;
    float _flightTime = 0.0f;

    Engine::LayerMask _collisionMask = Engine::LayerMask::None();
    Engine::Rigidbody* _rigidbody = nullptr;
    Engine::Transform* _transform = nullptr;
    Engine::TrailRenderer* _trailRenderer = nullptr;
    bool _isImpaling = false;
    bool _partsCached = false;
};

}  // namespace Corvane
