// A body moved by the physics world (dynamic) or by game code (kinematic).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btRigidBody;
class btCompoundShape;

namespace Engine {

class Collider;
class Joint;
class PhysicsWorld;

/// A rigid body. Its shape is made of the enabled colliders on its object and descendants (down to the
/// next Rigidbody). A dynamic body drives its Transform (written after every step while awake); a
/// kinematic body follows its Transform: setting the Transform teleports it, MovePosition/MoveRotation
/// move it with a velocity that pushes dynamic bodies. A kinematic body that does not move costs nothing
/// per step; switching between kinematic and dynamic is cheap and may be done for thousands of bodies.
class Rigidbody final : public Component, public TransformObserver {
public:
    /// A dynamic body of mass 1 with gravity.
    Rigidbody();
    ~Rigidbody() override;

    /// Mass in kilograms (used while dynamic).
    float GetMass() const { return _mass; }
    /// Sets the mass (values below 1e-6 are raised to it).
    void SetMass(float mass);
    /// True while kinematic.
    bool IsKinematic() const { return _kinematic; }
    /// Switches between kinematic (moved by code, immovable for others) and dynamic (simulated). Going
    /// dynamic wakes the body with zero velocity; going kinematic stops it where it is.
    void SetKinematic(bool kinematic);
    /// True when world gravity acts on the body.
    bool GetUseGravity() const { return _useGravity; }
    /// Turns gravity on or off for this body.
    void SetUseGravity(bool useGravity);
    /// Frozen axes of position and rotation (world axes).
    RigidbodyConstraints GetConstraints() const { return _constraints; }
    /// Freezes the given axes; clears the velocity along newly frozen ones.
    void SetConstraints(RigidbodyConstraints constraints);
    /// Linear drag: each step the velocity is multiplied by 1 / (1 + dt * drag).
    float GetDrag() const { return _drag; }
    /// Sets linear drag (>= 0).
    void SetDrag(float drag);
    /// Angular drag, same rule as linear drag (default 0.05).
    float GetAngularDrag() const { return _angularDrag; }
    /// Sets angular drag (>= 0).
    void SetAngularDrag(float drag);
    /// Discrete or continuous collision detection.
    CollisionDetectionMode GetCollisionDetectionMode() const { return _detection; }
    /// Chooses the collision detection (continuous sweeps a sphere for fast bodies).
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    /// Linear velocity in world units per second.
    glm::vec3 GetVelocity() const;
    /// Sets the linear velocity (ignored while kinematic); wakes the body.
    void SetVelocity(const glm::vec3& velocity);
    /// Angular velocity in radians per second (world axes).
    glm::vec3 GetAngularVelocity() const;
    /// Sets the angular velocity (ignored while kinematic); wakes the body.
    void SetAngularVelocity(const glm::vec3& velocity);
    /// Velocity of the body's material at world point `point`.
    glm::vec3 GetPointVelocity(const glm::vec3& point) const;

    /// Pushes the body at its centre of mass; wakes it. Ignored while kinematic.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Pushes the body at a world point (adds a torque); wakes it. Ignored while kinematic.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
    /// Turns the body; wakes it. Ignored while kinematic.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `position` with a strength falling linearly to zero at `radius`, applied at the
    /// body's centre lifted by `upwardsModifier` (so blasts also lift). Does nothing outside the radius.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    /// True while the body is asleep or has stayed below the sleep threshold for the world's rest delay, also
    /// while the bodies it touches still move (a kinematic body: while it is not being moved).
    bool IsSleeping() const;
    /// Wakes the body (and, through contacts, what rests on it).
    void WakeUp();
    /// Puts the body to sleep now, with zero velocity, until something wakes it.
    void Sleep();

    /// Moves a kinematic body to `position` during the next step (with a velocity); teleports a dynamic one.
    void MovePosition(const glm::vec3& position);
    /// Turns a kinematic body to `rotation` during the next step; teleports a dynamic one.
    void MoveRotation(const glm::quat& rotation);
    /// World position of the body's object.
    glm::vec3 GetPosition() const;
    /// World rotation of the body's object.
    glm::quat GetRotation() const;
    /// World centre of mass.
    glm::vec3 GetWorldCenterOfMass() const;
    /// Enabled colliders that make up the body (solid ones and triggers).
    const std::vector<Collider*>& GetColliders() const { return _colliders; }
    /// True while the body is simulated (enabled on an active object).
    bool IsInPhysics() const { return _physics != nullptr; }
    /// The Bullet body (null while out of physics); for joints and engine internals.
    btRigidBody* GetBulletBody() const { return _body.get(); }

    /// Physics hooks.
    void OnEnable() override;
    /// Physics hooks.
    void OnDisable() override;
    /// Tells physics the object was moved by code.
    void OnTransformChanged(Transform& transform) override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsReflection;  // declares the authored fields (PhysicsReflection.cpp)
    friend class Collider;
    friend class Joint;

    detail::Motion MotionType() const { return _kinematic ? detail::Motion::Kinematic : detail::Motion::Dynamic; }
    void ApplyDamping();
    void ApplyFactors();
    void ApplyMassProperties();
    void ApplyGravity();
    void ApplyDetection();
    float DtForDamping() const;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _kinematic = false;
    bool _useGravity = true;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    CollisionDetectionMode _detection = CollisionDetectionMode::Discrete;

    // Run-time state, owned by PhysicsWorld.
    PhysicsWorld* _physics = nullptr;
    std::unique_ptr<btRigidBody> _body;
    detail::PhysicsObject _record;
    std::vector<Collider*> _colliders;                       ///< attached, enabled colliders
    std::shared_ptr<btCollisionShape> _shape;                ///< shape in use by the Bullet body
    std::vector<std::shared_ptr<btCollisionShape>> _parts;   ///< children kept alive for a compound shape
    glm::vec3 _offsetPosition{0.0f};                          ///< Bullet pose = object pose * offset
    glm::quat _offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localInertia{1.0f};
    float _minExtent = 0.5f;                                  ///< smallest half size, for CCD
    glm::vec3 _preStepVelocity{0.0f};                         ///< velocity before the last step (impact speeds)
    std::vector<Joint*> _joints;                              ///< joints using this body
    uint64_t _writtenStep = 0;                                ///< step whose pose was written back
    bool _inWorld = false;                                    ///< the Bullet body is in the Bullet world
    bool _shapeQueued = false;
    bool _poseQueued = false;
    bool _moveQueued = false;                                 ///< MovePosition/MoveRotation pending
    bool _movingKinematic = false;                            ///< awake kinematic in the world's list
    uint64_t _movedStep = 0;
    glm::vec3 _movePosition{0.0f};
    glm::quat _moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
