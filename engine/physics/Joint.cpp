/*
 * Turns joint settings into Bullet constraints and keeps them in step with the bodies they tie.
 * Enabling a joint lists it on its bodies and queues it with PhysicsWorld; TryLink succeeds only
 * once those bodies are in the Bullet world, and then asks the derived class's Create for the
 * constraint. Changes to geometry or limits go through Rebuild, which disables and enables the
 * joint again, while the break force is also written straight to a live constraint.
 */
#include "engine/physics/Joint.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using detail::ToBt;

// Defined here because the unique_ptr member needs the complete btTypedConstraint, which the
// header only forward-declares.
Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
    _ownBody = GetComponent<Rigidbody>();
    if (_ownBody) _ownBody->_joints.push_back(this);
    if (Rigidbody* other = _connected.Get()) {
        other->_joints.push_back(this);
        _connectedListed = other;
    }
    PhysicsWorld::Of(GetWorld()).QueueJoint(*this);
}

void Joint::OnDisable() {
    // The physics system may already be gone, in which case there is nothing to drop the joint
    // from.
    if (PhysicsWorld* p = GetWorld().GetSystem<PhysicsWorld>()) p->DropJoint(*this);
    if (_ownBody) std::erase(_ownBody->_joints, this);
    if (_connectedListed && _connected.Get() == _connectedListed) std::erase(_connectedListed->_joints, this);
    _ownBody = nullptr;
    _connectedListed = nullptr;
}

// Bullet disables a constraint whose impulse passes the breaking threshold but keeps the object,
// so broken means present yet disabled. A joint that is not linked is not broken.
bool Joint::IsBroken() const { return _constraint && !_constraint->isEnabled(); }

void Joint::Rebuild() {
    // An inactive joint just keeps the new settings; they are read when it is next enabled and
    // linked.
    if (!IsActiveAndEnabled()) return;
    OnDisable();
    OnEnable();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connected = body;
    Rebuild();
}

void Joint::SetAnchor(const glm::vec3& anchor) {
    _anchor = anchor;
    Rebuild();
}

void Joint::SetAxis(const glm::vec3& axis) {
    // A zero axis cannot be normalised, so it falls back to X and TryLink still gets a direction.
    _axis = glm::length(axis) > 0.0f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
    Rebuild();
}

void Joint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    Rebuild();
}

void Joint::SetBreakForce(float force) {
    _breakForce = force;
    // For example, a force of 500 gives an impulse threshold of 10.
    if (_constraint) _constraint->setBreakingImpulseThreshold(force * 0.02f);
}

bool Joint::TryLink(btDiscreteDynamicsWorld& world) {
    // Already linked counts as success, so repeated calls never add a second constraint.
    if (_constraint) return true;
    Rigidbody* other = _connected.Get();
    if (!_ownBody || !_ownBody->_inWorld || (other && !other->_inWorld)) return false;
    // The joint frame: origin at the anchor, X along the axis, in world space, then in each body's frame.
    Transform& t = GetTransform();
    const glm::vec3 origin = t.TransformPoint(_anchor);
    const glm::vec3 x = glm::normalize(t.TransformDirection(_axis));
    // The helper must not be parallel to x, or the cross product would vanish. With x = (1,0,0)
    // the helper is Y, giving z = (0,0,1) and y = (0,1,0).
    const glm::vec3 helper = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 z = glm::normalize(glm::cross(x, helper));
    const glm::vec3 y = glm::cross(z, x);
    // btMatrix3x3 takes its values row by row, so x, y and z end up as the columns.
    btTransform frame(btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z), ToBt(origin));
    btRigidBody& a = *_ownBody->_body;
    const btTransform frameA = a.getWorldTransform().inverse() * frame;
    btRigidBody* b = other ? other->_body.get() : nullptr;
    const btTransform frameB = b ? b->getWorldTransform().inverse() * frame : frame;
    _constraint = Create(a, b, frameA, frameB);
    if (_breakForce < std::numeric_limits<float>::infinity()) _constraint->setBreakingImpulseThreshold(_breakForce * 0.02f);
    world.addConstraint(_constraint.get(), !_enableCollision);
    _linkedWorld = &world;
    // Sleeping bodies would not respond to the new constraint until something else woke them.
    a.activate(true);
    if (b) b->activate(true);
    return true;
}

void Joint::Unlink() {
    // Bullet's world holds a raw pointer, and removal also touches both bodies, so this must come
    // before the reset and while the bodies still exist.
    if (_constraint && _linkedWorld) _linkedWorld->removeConstraint(_constraint.get());
    _constraint.reset();
    _linkedWorld = nullptr;
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
    _useLimits = true;
    // Bullet treats a lower limit above the upper one as no limit, so the order matters: (45, -10)
    // is stored as -10 to 45.
    _min = std::min(minDegrees, maxDegrees);
    _max = std::max(minDegrees, maxDegrees);
    Rebuild();
}

void HingeJoint::ClearLimits() {
    _useLimits = false;
    Rebuild();
}

std::unique_ptr<btTypedConstraint> HingeJoint::Create(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                                      const btTransform& frameB) {
    // Bullet hinges turn about the frame's Z axis: rotate the X-axis frame so Z takes its place.
    const btTransform toZ(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    std::unique_ptr<btHingeConstraint> h =
        b ? std::make_unique<btHingeConstraint>(a, *b, frameA * toZ, frameB * toZ)
          : std::make_unique<btHingeConstraint>(a, frameA * toZ);
    // Without this call a Bullet hinge turns freely.
    if (_useLimits) h->setLimit(glm::radians(_min), glm::radians(_max));
    return h;
}

void CharacterJoint::SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees) {
    // The limits are symmetric spans, so the sign carries nothing: -30 is stored as 30.
    _swing1 = std::abs(swing1Degrees);
    _swing2 = std::abs(swing2Degrees);
    _twist = std::abs(twistDegrees);
    Rebuild();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::Create(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                                          const btTransform& frameB) {
    std::unique_ptr<btConeTwistConstraint> c = b ? std::make_unique<btConeTwistConstraint>(a, *b, frameA, frameB)
                                                 : std::make_unique<btConeTwistConstraint>(a, frameA);
    c->setLimit(glm::radians(_swing1), glm::radians(_swing2), glm::radians(_twist));
    return c;
}

}  // namespace Engine
