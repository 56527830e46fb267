// One castle piece: damage, breaking loose, freezing while at rest, pushes, drowning and restore.
#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "common/update/IUpdateable.h"
#include "destruction/DestructibleCache.h"
#include "destruction/IDestructible.h"
#include "destruction/IRestorable.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class BoxCollider;
class Rigidbody;
class Transform;
struct Template;
}  // namespace Engine

namespace Corvane {

namespace Common {
class ComponentCache;
class ObjectPoolService;
class UpdateManager;
}  // namespace Common

class DestructibleWakeQueue;
class LevelManager;
class OmbrixABManager;
struct GameConfig;

/// A castle piece on an object with a rigid body and box colliders (on it or its children). It starts
/// frozen (kinematic) and is woken by hits, by the piece below it moving or vanishing, by a win or by the
/// castle blow. It breaks once (counted by the castle root) and may then be destroyed (deactivated).
class DestructibleObjectElement : public Engine::Component,
                                  public Engine::Injectable,
                                  public IDestructible,
                                  public IRestorable,
                                  public Common::IUpdateable {
public:
    /// Height to which a vanishing piece is moved before it is hidden.
    static constexpr float c_DESTROY_POSITION = -1000.0f;

    /// Raised once when the piece breaks (again only after a restore).
    Engine::Event<DestructibleObjectElement*> OnElementBroken;
    /// Raised right after any piece's OnElementBroken.
    static Engine::Event<DestructibleObjectElement*> OnAnyElementBroken;
    /// Raised when a piece first touches the ground.
    static Engine::Event<DestructibleObjectElement*> OnAnyElementHitGround;

    /// Vanish roll limit (from the configuration at start).
    int DisappearRandNeeded = 3;
    /// Public state.
    bool isDrowning = false;
    bool isBroken = false;
    bool isFrozen = false;
    bool IsGrounded = false;

    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

    /// First-time set-up (root re-parenting, base pose, contact node, freeze); runs once, when enabled.
    void Initialize();

    // IDestructible
    bool DealDamage(float damage, glm::vec3 hitPosition, glm::vec3 dir, float knockbackMultiplier,
                    bool isDirectHit) override;
    float LaserHit(float damage, Engine::Ray ray) override;
    void DealRVDamage(Engine::Collider* thisCollider, Engine::Transform* dynamiteTransform, float radius,
                      float damage, float knockBack) override;
    // IRestorable
    void RestorePosition() override;
    void RestoreConnections() override;
    // IUpdateable
    void UpdateCallback() override;

    /// Makes the piece dynamic (continuous detection unless by the castle blow); with `withChild` wakes what
    /// rests on it.
    void Unfreeze(bool withChild, bool byRV);
    /// Wakes the piece because the one it rests on started moving or vanished: at once while the step's wake
    /// budget lasts (DestructibleWakeQueue), else queued for a later step.
    void WakeFromBelow(bool byRV);
    /// Wakes a piece queued by WakeFromBelow, unless something woke or rebuilt it meanwhile.
    void WakeQueued(bool byRV);
    /// True while the piece waits in the wake queue.
    bool WakePending() const { return _wakePending; }
    /// Makes the piece kinematic (it no longer moves or falls).
    void Freeze();
    /// Sets the accumulated damage and runs the break and destroy tests.
    void SetDamage(float value);
    /// Marks the piece broken and raises the break events (once until restored).
    void BreakObject();
    /// Deactivates the piece's object (it leaves the physics world).
    void DestroyObject();
    /// Drowning raises the body's drags to 5 (0 otherwise).
    void SetDrowning(bool newIsDrowning);
    /// Zeroes the body's velocities.
    void StopMovement();
    /// Breaks a piece knocked more than 0.5 out of place; strips a fast piece of its colliders.
    void BrokenCheck();
    /// Spawns a splash at the water line when the piece falls into it fast.
    void CheckForSplashes(glm::vec3 position);
    /// True when the piece is more than 0.5 away from its base position.
    bool PositionHasChanged() const;
    /// Deactivates the piece at the end of this frame.
    void HideOnNextFrame();
    /// Raises OnAnyElementHitGround for this piece.
    void RaiseHitGroundEvent();
    /// Dynamic body with continuous collision detection.
    void EnableHighPrecissionCollision();

    /// The piece's transform.
    Engine::Transform& transformCached();
    /// The piece's rigid body (null when it has none).
    Engine::Rigidbody* rigidbodyCached = nullptr;

    /// Accumulated damage since the last restore.
    float CurrentDamage() const { return _currentDamage; }
    /// Base break threshold in use (before the level multiplier).
    float BreakDamage() const { return _bricksBreakDamage; }
    /// Base destroy threshold in use (before the level multiplier).
    float DestroyDamage() const { return _bricksDestroyDamage; }
    /// Thresholds grow with the level when the perks feature is configured.
    float LevelMultiplier() const;
    /// True while woken by the castle blow (left to the physics engine).
    bool DisabledByRV() const { return _disabledByRV; }
    /// True while this piece receives per-frame calls in optimised mode.
    bool Subscribed() const { return _suscribed; }

private:
    /// The world's wake queue (found once).
    DestructibleWakeQueue& WakeQueue();
    Engine::Coroutine HideAtEndOfFrame();
    /// Takes the piece's colliders and body out of physics (a vanishing piece); a restore brings them back.
    void LeaveSimulation();
    /// This piece's node in the contact graph now (nullptr once the cache has dropped it).
    DestructibleCache::Node* CacheNode();
    /// A frozen touching piece lies lower than this one.
    bool HasFrozenSupport();
    void OnRVDamage(float damage, glm::vec3 point, glm::vec3 dir, float knockBack);
    void SubscribeUpdates();
    void UnsubscribeUpdates();
    bool ForwardsContacts() const;

    OmbrixABManager* _abManager = nullptr;
    Common::ComponentCache* _componentCache = nullptr;
    Common::UpdateManager* _updateManager = nullptr;
    Engine::Template* _waterSplashesParticle = nullptr;
    DestructibleCache* _cache = nullptr;
    Common::ObjectPoolService* _objectPoolService = nullptr;
    LevelManager* _levelManager = nullptr;

    int _cheepUpdateQuantity = 100;
    int _disappearRandRange = 10;
    Engine::Transform* _transformCached = nullptr;
    float _currentDamage = 0.0f;
    std::vector<Engine::BoxCollider*> _colliders;
    DestructibleCache::Node* _cacheNode = nullptr;  ///< refreshed by CacheNode() before each use
    float _basePositionX = 0.0f, _basePositionY = 0.0f, _basePositionZ = 0.0f;
    glm::quat _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _disableColliderSpeedThresholdSqr = 0.0f;
    const GameConfig* _gameConfig = nullptr;
    bool _hasRigidBody = false;
    float _bricksBreakDamage = 0.0f;
    float _bricksDestroyDamage = 0.0f;
    bool _suscribed = false;
    int _currentUpdateCount = 0;
    bool _optimize = false;
    bool _disabledByRV = false;
    bool _initialized = false;
    bool _started = false;
    bool _everyFrame = false;  ///< subscribed for good (not optimised), until disabled or the level unloads
    bool _wakePending = false;  ///< queued by WakeFromBelow and not woken since
    DestructibleWakeQueue* _wakeQueue = nullptr;  ///< the world's wake queue, found on first use
    Engine::Subscription _levelUnloading;
};

}  // namespace Corvane
