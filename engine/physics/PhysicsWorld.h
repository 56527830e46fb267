// The physics of one world: a Bullet world stepped at the fixed step, contact callbacks, queries, settings.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Layers.h"
#include "engine/core/System.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;
class btTypedConstraint;
class btCollisionShape;

namespace Engine {

class Collider;
class Component;
class Joint;
class Rigidbody;
class World;

namespace detail {
struct BulletScene;
struct Obb;
}

/// Every layer except "Ignore Raycast" (layer 2): what casts use unless told otherwise.
inline constexpr LayerMask kDefaultRaycastLayers{~(1u << 2)};
/// Casts without a length limit.
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

/// One Bullet world per Engine::World. Its FixedStep syncs moved transforms into Bullet, steps, writes
/// awake dynamic bodies back to their transforms, then reports contact begins and ends. Callbacks run on
/// the main thread after the step and may change anything (wake, freeze, disable, destroy).
class PhysicsWorld final : public System {
public:
    /// The physics of `world`, created on first use.
    static PhysicsWorld& Of(World& world);
    /// Use Of(); public for World::AddSystem.
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    /// Physics runs before the other systems of a fixed step.
    int Priority() const override { return -100; }
    /// One physics step of `dt` seconds and its contact callbacks.
    void FixedStep(World& world, float dt) override;

    // --- settings ---
    /// Gravity in world units per second squared (default (0, -9.81, 0)).
    glm::vec3 GetGravity() const { return _gravity; }
    /// Sets gravity for every body that uses it, awake or asleep.
    void SetGravity(const glm::vec3& gravity);
    /// Solver iterations per step (default 6).
    int GetSolverIterations() const { return _solverIterations; }
    /// Sets solver iterations (>= 1).
    void SetSolverIterations(int iterations);
    /// Extra velocity-only iterations per step (default 1); Bullet runs them as further solver passes.
    int GetSolverVelocityIterations() const { return _velocityIterations; }
    /// Sets velocity iterations (>= 0).
    void SetSolverVelocityIterations(int iterations);
    /// Mass-normalised kinetic energy below which bodies may sleep (default 0.005).
    float GetSleepThreshold() const { return _sleepThreshold; }
    /// Sets the sleep threshold (>= 0) for every body.
    void SetSleepThreshold(float threshold);
    /// Seconds a body must stay below the sleep threshold to count as asleep by itself, even while bodies it
    /// touches keep their island awake (default 0.5; Bullet sleeps whole islands only, after 2 s).
    float GetRestDelay() const { return _restDelay; }
    /// Sets the rest delay in seconds (>= 0).
    void SetRestDelay(float seconds) { _restDelay = seconds < 0.0f ? 0.0f : seconds; }
    /// Relative speed below which contacts do not bounce (default 2).
    float GetBounceThreshold() const { return _bounceThreshold; }
    /// Sets the bounce threshold (>= 0).
    void SetBounceThreshold(float threshold);
    /// Stops (or restarts) collisions between objects of layers `a` and `b`; queries are not affected.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// True when layers `a` and `b` do not collide.
    bool GetIgnoreLayerCollision(int a, int b) const;
    /// Whether casts and overlaps report triggers under QueryTriggerInteraction::UseGlobal (default true).
    bool GetQueriesHitTriggers() const { return _queriesHitTriggers; }
    /// Sets the global trigger policy of queries.
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    // --- queries (they see transforms moved since the last step) ---
    /// Nearest hit of a ray; `direction` need not be unit length.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = kInfiniteDistance, LayerMask mask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Nearest hit of a sphere of `radius` swept along a ray. Colliders already touching the sphere at
    /// the origin are not reported.
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                    float maxDistance = kInfiniteDistance, LayerMask mask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Sphere cast into `results`, nearest first; returns how many were written (at most results.size()).
    int SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, std::span<RaycastHit> results,
                   float maxDistance = kInfiniteDistance, LayerMask mask = kDefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping a sphere, written into `results` (no allocation); returns the count written.
    int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                      LayerMask mask = LayerMask::All(), QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping a sphere, in a new list.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask = LayerMask::All(),
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping an oriented box (half size `halfExtents`), written into `results`.
    int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                   std::span<Collider*> results, LayerMask mask = LayerMask::All(),
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Prepares the solver and the contact table for `bodies` dynamic bodies in contact at once (say, a level's
    /// structure collapsing), so that the step where they all start moving does not grow them; never shrinks.
    void ReserveSolver(int bodies);
    /// Pushes game-code transform changes into Bullet now (queries and steps do this themselves).
    void SyncTransforms();

    // --- debug ---
    /// Appends the wireframe of every collider in physics (12 lines a box, 3 circles a sphere).
    void CollectDebugLines(std::vector<DebugLine>& lines);

    // --- diagnostics ---
    /// Number of dynamic bodies in the world (awake or asleep).
    int DynamicBodyCount() const;
    /// Number of contact pairs reported as begun and not yet ended.
    int ActiveContactCount() const { return static_cast<int>(_pairs.size()); }
    /// The Bullet world, for joints, benchmarks and engine internals.
    btDiscreteDynamicsWorld& GetBulletWorld();

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;

    struct Filter;
    struct RayCallback;
    struct SweepCallback;
    struct OverlapCallback;
    struct Pair {
        int colliderA = 0;  ///< lower instance id
        int colliderB = 0;
        uint64_t stamp = 0;  ///< last step it was seen touching
        bool begun = false;  ///< begin delivered (an end is owed)
        bool trigger = false;
    };
    struct Event {
        uint64_t key = 0;
        bool begin = true;
        bool trigger = false;
        Collider* a = nullptr;  ///< valid only for ends made at removal; begins resolve through ids
        Collider* b = nullptr;
        int idA = 0, idB = 0;
        int contactFirst = 0, contactCount = 0;  ///< range in _eventContacts, as seen by A
        glm::vec3 velocityA{0.0f}, velocityB{0.0f};
    };
    struct Recipient {
        Component* component = nullptr;
        int id = 0;  ///< checked before each call: an earlier callback may have destroyed it
    };
    struct Party {
        Collider* collider = nullptr;
        int colliderId = 0;
        int objectId = 0;
        int layer = 0;
        Rigidbody* body = nullptr;
        GameObject* object = nullptr;
        Transform* transform = nullptr;
    };

    // registration (called by the components)
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AttachToBody(Collider& collider, Rigidbody& body);
    void MakeStatic(Collider& collider);
    void ReleaseCollider(Collider& collider);
    void QueueShape(Rigidbody& body);
    void QueuePose(Rigidbody& body);
    void QueueCollider(Collider& collider);
    void SetBodyKinematic(Rigidbody& body, bool kinematic);
    void BodyMoved(Rigidbody& body);
    void RebuildShape(Rigidbody& body);
    void SyncBodyPose(Rigidbody& body);
    void SyncColliderPose(Collider& collider);
    void RefreshPairs(btCollisionObject& object);
    void CleanPairs(btCollisionObject& object);
    void DropRefusedPairs(btCollisionObject& object);
    void ApplyMaterial(Collider& collider, btCollisionObject& object);
    void PlaceOwnObject(Collider& collider);
    void FollowBody(Rigidbody& body);
    void QueueJoint(Joint& joint);
    void DropJoint(Joint& joint);
    void UnlinkJoints(Rigidbody& body);
    void LinkJoints();
    void WriteBody(Rigidbody& body);

    // stepping
    void Flush();
    void WriteBack();
    void SleepStillKinematics();
    void GatherContacts();
    void DispatchEvents();
    void EndContactsOf(Collider& collider);
    void Deliver(const Event& e, const Party& self, const Party& other, bool selfIsA);
    glm::vec3 VelocityOf(const Collider& collider) const;
    static detail::Obb WorldObb(const Collider& collider);
    Party FromCollider(Collider& collider) const;

    // filtering
    bool PairAllowed(const detail::PhysicsObject& a, const detail::PhysicsObject& b) const;
    bool LayersCollide(int a, int b) const { return (_layerMatrix[static_cast<size_t>(a)] >> b) & 1u; }
    bool QueryAccepts(const Collider& c, LayerMask mask, QueryTriggerInteraction triggers) const;
    detail::Motion MotionOf(const detail::PhysicsObject& o) const;

    World& _world;
    std::unique_ptr<Filter> _filter;
    std::unique_ptr<detail::BulletScene> _scene;
    std::shared_ptr<btCollisionShape> _placeholder;  ///< shape of a body with no solid collider
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    int _solverIterations = 6;
    int _velocityIterations = 1;
    float _sleepThreshold = 0.005f;
    float _bounceThreshold = 2.0f;
    float _restDelay = 0.5f;
    bool _queriesHitTriggers = true;
    std::array<uint32_t, 32> _layerMatrix;
    float _dampingDt = 0.02f;
    uint64_t _step = 1;

    std::vector<Rigidbody*> _shapeQueue;
    std::vector<Rigidbody*> _poseQueue;
    std::vector<Collider*> _colliderQueue;
    std::vector<Rigidbody*> _movingKinematics;
    std::vector<Rigidbody*> _rewrite;
    std::vector<Joint*> _jointQueue;
    Rigidbody* _writingBack = nullptr;
    bool _inWriteBack = false;

    std::unordered_map<uint64_t, Pair> _pairs;  ///< colliders touching as of the last step
    std::vector<Event> _events;
    std::vector<ContactPoint> _eventContacts;
    std::vector<Recipient> _recipients;  ///< snapshots of the deliveries in progress (they nest)
    std::vector<ContactPoint> _flippedContacts;  ///< B's view of a begin's points, reused by every delivery
    bool _flippingContacts = false;              ///< a delivery is using _flippedContacts
    uint64_t _deliveringKey = 0;   ///< begin being delivered: an end for it waits until both sides have it
    bool _deferredEnd = false;
    Event _deferred;
};

}  // namespace Engine
