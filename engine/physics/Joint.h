// Constraints between two bodies (or a body and the world): hinges and cone-twist joints for ragdolls.
#pragma once

#include <limits>
#include <memory>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class btTypedConstraint;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btTransform;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

/// Base of joints. Sits on an object with a Rigidbody and ties it to `connectedBody` (or to the world
/// when there is none) at `anchor`. The constraint exists while both bodies are in physics.
class Joint : public Component {
public:
    ~Joint() override;

    /// The other body, or null for the world.
    Rigidbody* GetConnectedBody() const { return _connected.Get(); }
    /// Ties the joint to another body (null: the world).
    void SetConnectedBody(Rigidbody* body);
    /// Joint position in this object's local space.
    const glm::vec3& GetAnchor() const { return _anchor; }
    /// Sets the joint position (local space).
    void SetAnchor(const glm::vec3& anchor);
    /// Main axis in this object's local space (hinge axis, or twist axis of a character joint).
    const glm::vec3& GetAxis() const { return _axis; }
    /// Sets the main axis (local space).
    void SetAxis(const glm::vec3& axis);
    /// Whether the two bodies still collide with each other (default false).
    bool GetEnableCollision() const { return _enableCollision; }
    /// Lets the joined bodies collide (or not).
    void SetEnableCollision(bool enable);
    /// Impulse per step above which the joint breaks (default: never).
    float GetBreakForce() const { return _breakForce; }
    /// Sets the breaking threshold (applied as an impulse over a 0.02 s step).
    void SetBreakForce(float force);
    /// True once the joint broke from too much force.
    bool IsBroken() const;

    /// Physics hooks.
    void OnEnable() override;
    /// Physics hooks.
    void OnDisable() override;

protected:
    Joint();
    /// Makes the Bullet constraint; `frameA`/`frameB` put the joint frame (X = main axis) in each body.
    virtual std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                                      const btTransform& frameB) = 0;
    /// Re-applies limits after a change.
    void Rebuild();

private:
    friend class PhysicsWorld;
    bool TryLink(btDiscreteDynamicsWorld& world);
    void Unlink();

    Ref<Rigidbody> _connected;
    Rigidbody* _ownBody = nullptr;
    Rigidbody* _connectedListed = nullptr;
    glm::vec3 _anchor{0.0f};
    glm::vec3 _axis{1.0f, 0.0f, 0.0f};
    bool _enableCollision = false;
    float _breakForce = std::numeric_limits<float>::infinity();
    std::unique_ptr<btTypedConstraint> _constraint;
    btDiscreteDynamicsWorld* _linkedWorld = nullptr;
};

/// A hinge: the bodies turn about the axis only, optionally between two angles.
class HingeJoint final : public Joint {
public:
    /// True when the angle limits apply.
    bool GetUseLimits() const { return _useLimits; }
    /// Lowest angle in degrees.
    float GetMinAngle() const { return _min; }
    /// Highest angle in degrees.
    float GetMaxAngle() const { return _max; }
    /// Limits the hinge to [minDegrees, maxDegrees].
    void SetLimits(float minDegrees, float maxDegrees);
    /// Removes the limits.
    void ClearLimits();

protected:
    std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                              const btTransform& frameB) override;

private:
    bool _useLimits = false;
    float _min = 0.0f, _max = 0.0f;
};

/// A ball joint with a cone limit around the axis and a twist limit about it (limbs of a ragdoll).
class CharacterJoint final : public Joint {
public:
    /// Half angle of the swing cone in degrees, about the first swing axis.
    float GetSwing1Limit() const { return _swing1; }
    /// Half angle of the swing cone in degrees, about the second swing axis.
    float GetSwing2Limit() const { return _swing2; }
    /// Twist limit in degrees (symmetric) about the main axis.
    float GetTwistLimit() const { return _twist; }
    /// Sets the cone and twist limits, in degrees.
    void SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees);

protected:
    std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                              const btTransform& frameB) override;

private:
    float _swing1 = 40.0f, _swing2 = 40.0f, _twist = 30.0f;
};

}  // namespace Engine
