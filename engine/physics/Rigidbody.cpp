/*
 * Keeps the settings of one body in its own fields and pushes them into a Bullet rigid body
 * whenever that exists. Setters store their value first and the Apply methods return early without
 * a body, so settings can be made at any time; velocities, forces and torques go straight to
 * Bullet and are dropped when there is no body or it is kinematic. Transform changes and requested
 * moves are queued with PhysicsWorld instead of being written to Bullet here.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using detail::ToBt;
using detail::ToGlm;

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::Of(GetWorld()).AddBody(*this); }

void Rigidbody::OnDisable() {
    if (_physics) _physics->RemoveBody(*this);
}

// Tells game-code moves from those the simulation makes. Only the former, and a sleeping or
// kinematic body carried along by its parent during write-back, go into the pose queue.
void Rigidbody::OnTransformChanged(Transform& /*transform*/) {
    if (!_physics) return;
    PhysicsWorld& p = *_physics;
    // This change is the simulated pose being stored; queueing it would send the same pose back to
    // Bullet.
    if (p._writingBack == this) return;
    if (p._inWriteBack && !_kinematic && _body && _body->isActive()) {
        // Moved by a parent body's write-back: its own pose comes from the simulation, so write it again
        // if it was already written this step.
        if (_writtenStep == p._step && std::find(p._rewrite.begin(), p._rewrite.end(), this) == p._rewrite.end())
            p._rewrite.push_back(this);
        return;
    }
    p.QueuePose(*this);
}

float Rigidbody::DtForDamping() const { return _physics ? _physics->_dampingDt : 0.02f; }

// The converted value holds for one step length only, so a new dt calls for another run.
void Rigidbody::ApplyDamping() {
    if (!_body) return;
    // Bullet scales velocity by (1 - d)^dt per step; choose d so one step scales by 1 / (1 + dt * drag).
    const float dt = DtForDamping();
    auto convert = [dt](float drag) {
        if (drag <= 0.0f) return 0.0f;
        // With dt 0.02 and drag 5, 1.1^-50 is about 0.0085 and d about 0.9915; Bullet's
        // 0.0085^0.02 then gives 0.909, which is 1 / 1.1.
        return std::clamp(1.0f - std::pow(1.0f + dt * drag, -1.0f / dt), 0.0f, 1.0f);
    };
    _body->setDamping(convert(_drag), convert(_angularDrag));
}

// Bullet multiplies its velocity changes by these factors per world axis, so 0 freezes an axis and
// 1 leaves it free.
void Rigidbody::ApplyFactors() {
    if (!_body) return;
    auto free = [&](RigidbodyConstraints c) { return HasConstraint(_constraints, c) ? 0.0f : 1.0f; };
    _body->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                     free(RigidbodyConstraints::FreezePositionZ)));
    _body->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                      free(RigidbodyConstraints::FreezeRotationZ)));
}

void Rigidbody::ApplyMassProperties() {
    if (!_body) return;
    if (_kinematic)
        _body->setMassProps(0.0f, btVector3(0, 0, 0));
    else
        _body->setMassProps(_mass, ToBt(_localInertia));
    // setMassProps changes only the local inverse inertia; the world tensor the solver uses has to
    // be recomputed from it.
    _body->updateInertiaTensor();
    ApplyFactors();
}

void Rigidbody::ApplyGravity() {
    if (!_body) return;
    // Without this flag Bullet would overwrite the body's gravity with the world's when the body
    // is added or world gravity changes, undoing a body that has gravity switched off.
    int flags = _body->getFlags() | BT_DISABLE_WORLD_GRAVITY;
    _body->setFlags(flags);
    const glm::vec3 g = _useGravity && _physics ? _physics->GetGravity() : glm::vec3(0.0f);
    _body->setGravity(ToBt(g));
}

void Rigidbody::ApplyDetection() {
    if (!_body) return;
    if (_detection == CollisionDetectionMode::Continuous && !_kinematic) {
        // Bullet sweeps a sphere only when a step moves the body farther than the threshold. For a
        // _minExtent of 0.2 and a step of 0.02 s that is above 10 units per second, with a sphere
        // of radius 0.16. A threshold of 0 turns the sweep off.
        _body->setCcdMotionThreshold(_minExtent);
        _body->setCcdSweptSphereRadius(_minExtent * 0.8f);
    } else {
        _body->setCcdMotionThreshold(0.0f);
        _body->setCcdSweptSphereRadius(0.0f);
    }
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps a dynamic body from reaching mass 0, which Bullet would treat as immovable.
    const float m = std::max(1e-6f, mass);
    if (m == _mass) return;
    // Inertia is proportional to mass for an unchanged shape, so going from 2 to 6 triples it
    // without looking at the colliders.
    if (_body && _mass > 0.0f) _localInertia *= m / _mass;
    _mass = m;
    ApplyMassProperties();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    if (_body) _physics->SetBodyKinematic(*this, kinematic);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    ApplyGravity();
    // A sleeping body would otherwise stay hanging where it is until something touched it.
    if (useGravity && _body && !_kinematic) _body->activate(true);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    if (!_body) return;
    ApplyFactors();
    // The factors only limit later changes, so motion already under way is cut here: (3, -2, 0)
    // with y frozen becomes (3, 0, 0).
    _body->setLinearVelocity(_body->getLinearVelocity() * _body->getLinearFactor());
    _body->setAngularVelocity(_body->getAngularVelocity() * _body->getAngularFactor());
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(0.0f, drag);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(0.0f, drag);
    ApplyDamping();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _detection = mode;
    ApplyDetection();
}

glm::vec3 Rigidbody::GetVelocity() const { return _body ? ToGlm(_body->getLinearVelocity()) : glm::vec3(0.0f); }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!_body || _kinematic) return;
    _body->setLinearVelocity(ToBt(velocity) * _body->getLinearFactor());
    // Read back from Bullet so that it holds the velocity after the frozen axes were removed.
    _preStepVelocity = ToGlm(_body->getLinearVelocity());
    if (glm::dot(velocity, velocity) > 0.0f) _body->activate(true);
}

glm::vec3 Rigidbody::GetAngularVelocity() const { return _body ? ToGlm(_body->getAngularVelocity()) : glm::vec3(0.0f); }

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (!_body || _kinematic) return;
    _body->setAngularVelocity(ToBt(velocity) * _body->getAngularFactor());
    if (glm::dot(velocity, velocity) > 0.0f) _body->activate(true);
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& point) const {
    if (!_body) return glm::vec3(0.0f);
    // Bullet expects the offset from the centre of mass in world axes and returns v + w x r.
    // Spinning at (0, 2, 0), a point 3 units along x adds (0, 0, -6).
    return ToGlm(_body->getVelocityInLocalPoint(ToBt(point) - _body->getCenterOfMassPosition()));
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!_body || _kinematic) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: _body->applyCentralForce(f); break;
        // Bullet divides by mass, so multiplying first cancels it: a VelocityChange of 3 on mass 4
        // is an impulse of 12 and adds 3.
        case ForceMode::Acceleration: _body->applyCentralForce(f * _mass); break;
        case ForceMode::Impulse: _body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: _body->applyCentralImpulse(f * _mass); break;
    }
    // Impulses change the velocity at once, whereas forces only accumulate until the next step, so
    // only the impulse modes refresh the stored velocity.
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) _preStepVelocity = ToGlm(_body->getLinearVelocity());
    _body->activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    if (!_body || _kinematic) return;
    const btVector3 f = ToBt(force);
    const btVector3 rel = ToBt(position) - _body->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: _body->applyForce(f, rel); break;
        // The mass factor cancels mass for the linear part only; the resulting spin still depends
        // on the inertia.
        case ForceMode::Acceleration: _body->applyForce(f * _mass, rel); break;
        case ForceMode::Impulse: _body->applyImpulse(f, rel); break;
        case ForceMode::VelocityChange: _body->applyImpulse(f * _mass, rel); break;
    }
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) _preStepVelocity = ToGlm(_body->getLinearVelocity());
    _body->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!_body || _kinematic) return;
    const btVector3 t = ToBt(torque);
    // Acceleration and velocity-change modes ignore inertia: scale through the inertia tensor.
    const btMatrix3x3 inertia = _body->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force: _body->applyTorque(t); break;
        case ForceMode::Acceleration: _body->applyTorque(inertia * t); break;
        case ForceMode::Impulse: _body->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: _body->applyTorqueImpulse(inertia * t); break;
    }
    _body->activate(true);
}

// Pushes through the centre of mass, so it adds no spin. A radius of 0 or less means no limit and
// no falloff.
void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!_body || _kinematic) return;
    const glm::vec3 com = GetWorldCenterOfMass();
    // Lowering the source tilts the push upwards and also counts towards the distance. A body 3
    // units to the side with modifier 4 is at distance 5; radius 10 halves the force, along (0.6,
    // 0.8, 0).
    const glm::vec3 source = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    const glm::vec3 d = com - source;
    const float distance = glm::length(d);
    if (radius > 0.0f && distance > radius) return;
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    const glm::vec3 dir = distance > 1e-6f ? d / distance : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(dir * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    if (!_body) return true;
    const int state = _body->getActivationState();
    if (state == ISLAND_SLEEPING) return true;
    // Bullet sleeps whole islands: one tumbling piece keeps a resting tower of hundreds awake. A body that
    // has itself been still for the rest delay counts as asleep, so game code can retire it.
    return state != DISABLE_DEACTIVATION && !_kinematic && _physics &&
           _body->getDeactivationTime() >= _physics->GetRestDelay();
}

void Rigidbody::WakeUp() {
    if (!_body) return;
    if (_kinematic)
        _physics->BodyMoved(*this);
    else
        _body->activate(true);
}

void Rigidbody::Sleep() {
    if (!_body) return;
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    // Forced because the plain setter ignores the request on a body whose deactivation is
    // disabled.
    _body->forceActivationState(ISLAND_SLEEPING);
    _preStepVelocity = glm::vec3(0.0f);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    _movePosition = position;
    // The first request fills in the other half of the pose from the transform; a later one leaves
    // it alone, so MovePosition and MoveRotation combine in either order. The test must come
    // before the flag is set.
    if (!_moveQueued) _moveRotation = GetTransform().GetRotation();
    _moveQueued = true;
    if (_physics) _physics->QueuePose(*this);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    _moveRotation = glm::normalize(rotation);
    if (!_moveQueued) _movePosition = GetTransform().GetPosition();
    _moveQueued = true;
    if (_physics) _physics->QueuePose(*this);
}

glm::vec3 Rigidbody::GetPosition() const { return GetTransform().GetPosition(); }

glm::quat Rigidbody::GetRotation() const { return GetTransform().GetRotation(); }

glm::vec3 Rigidbody::GetWorldCenterOfMass() const {
    // Until the body is in the world, the centre is worked out from the transform and the offset
    // turned by its rotation.
    if (_body && _inWorld) return ToGlm(_body->getCenterOfMassPosition());
    return GetTransform().GetPosition() + GetTransform().GetRotation() * _offsetPosition;
}

}  // namespace Engine
