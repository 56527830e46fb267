/*
 * Keeps a Bullet scene in step with the engine's rigidbodies, colliders and joints. Components
 * register here, and shape, pose and joint changes are mostly queued, so that Flush applies them
 * together before a step: colliders, then body shapes, then body poses, then joints. FixedStep
 * flushes, runs Bullet once, gathers contacts, writes the poses of awake bodies back to their
 * transforms and dispatches events last. Each Bullet object carries a record that leads back to
 * its component, which the pair filter and the write-back rely on. A body's Bullet frame sits at
 * an offset from its object, so poses are converted in both directions.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convert.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

using detail::Motion;
using detail::PhysicsObject;
using detail::ToBt;
using detail::ToGlm;

using detail::RecordOf;

namespace {
// Removes the first match and keeps the order of the rest. A value that is not in the list is
// ignored, which lets RemoveBody and DropJoint call it without checking first.
template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}
}  // namespace

// Pairs are admitted by what the two objects are now: layers, trigger rules and motion types.
struct PhysicsWorld::Filter final : btOverlapFilterCallback {
    const PhysicsWorld* physics = nullptr;
    // Bullet asks this before it stores an overlapping pair, and a refusal means no manifold is
    // made and no narrow phase runs for the two objects.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsObject* a = RecordOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const PhysicsObject* b = RecordOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        // Objects without a record fall back to Bullet's usual rule: each side's group must be in
        // the other side's mask.
        if (!a || !b)
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
        return physics->PairAllowed(*a, *b);
    }
};

// Returns the world's physics system and creates it on first use, so callers need no setup order.
PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* p = world.GetSystem<PhysicsWorld>()) return *p;
    return world.AddSystem<PhysicsWorld>(world);
}

PhysicsWorld::PhysicsWorld(World& world)
    : _world(world), _filter(std::make_unique<Filter>()), _scene(std::make_unique<detail::BulletScene>()) {
    // The filter dereferences this pointer for each pair of recorded objects, so it is set before
    // the callback is installed.
    _filter->physics = this;
    // All bits set means that every layer collides with every other until IgnoreLayerCollision
    // clears some.
    _layerMatrix.fill(0xFFFFFFFFu);
    // A body needs some shape from the moment it is built. This small sphere stands in until
    // RebuildShape finds solid colliders, and the noColliders flag keeps it from touching
    // anything.
    _placeholder = std::make_shared<btSphereShape>(0.05f);
    auto& w = _scene->world;
    w.getPairCache()->setOverlapFilterCallback(_filter.get());
    // Only awake objects get their bounds refreshed: resting castles stay out of the broadphase update.
    w.setForceUpdateAllAabbs(false);
    w.setGravity(ToBt(_gravity));
    // Bullet has a single iteration count for its solver, so the position and velocity settings
    // are added together.
    w.getSolverInfo().m_numIterations = _solverIterations + _velocityIterations;
    w.getSolverInfo().m_restitutionVelocityThreshold = _bounceThreshold;
    // Remembers the step length that damping is based on. FixedStep compares against it and
    // reapplies damping to the bodies when the length changes.
    _dampingDt = world.GetTime().fixedDeltaTime;
}

PhysicsWorld::~PhysicsWorld() {
    // Components outlive nothing here: the world destroys objects before its systems, so every body and
    // collider has already left. Whatever remains (a world torn down mid-frame) is detached defensively.
    auto& objects = _scene->world.getCollisionObjectArray();
    while (objects.size() > 0) _scene->world.removeCollisionObject(objects[objects.size() - 1]);
}

btDiscreteDynamicsWorld& PhysicsWorld::GetBulletWorld() { return _scene->world; }

int PhysicsWorld::DynamicBodyCount() const { return _scene->world.getNonStaticRigidBodies().size(); }

// ---------------------------------------------------------------- settings

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _gravity = gravity;
    _scene->world.setGravity(ToBt(gravity));
    // Bullet only updates awake bodies; sleeping and kinematic ones must not wake with the old gravity.
    auto& objects = _scene->world.getCollisionObjectArray();
    // Trigger records may also point at a body, so the test on kind makes sure each body is
    // handled once, through its own record.
    for (int i = 0; i < objects.size(); ++i)
        if (const PhysicsObject* r = RecordOf(objects[i]); r && r->kind == PhysicsObject::Kind::Body) r->body->ApplyGravity();
}

// At least one iteration is kept. With 6 here and 1 velocity iteration, Bullet runs 7 per step.
void PhysicsWorld::SetSolverIterations(int iterations) {
    _solverIterations = std::max(1, iterations);
    _scene->world.getSolverInfo().m_numIterations = _solverIterations + _velocityIterations;
}

// Zero is allowed because the other count is at least 1, so the sum given to Bullet stays
// positive.
void PhysicsWorld::SetSolverVelocityIterations(int iterations) {
    _velocityIterations = std::max(0, iterations);
    _scene->world.getSolverInfo().m_numIterations = _solverIterations + _velocityIterations;
}

// Converts an energy threshold into Bullet's speed limits and pushes it to the registered bodies.
// Bodies added later get the same conversion in AddBody, so the two formulas must stay equal.
void PhysicsWorld::SetSleepThreshold(float threshold) {
    _sleepThreshold = std::max(0.0f, threshold);
    auto& objects = _scene->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (const PhysicsObject* r = RecordOf(objects[i]); r && r->kind == PhysicsObject::Kind::Body) {
            // Energy per unit mass e = v^2 / 2, so the speed limit is sqrt(2e).
            const float v = std::sqrt(2.0f * _sleepThreshold);
            // The same number limits linear and angular speed. A threshold of 0.005 gives
            // sqrt(0.01) = 0.1 for both.
            r->body->_body->setSleepingThresholds(v, v);
        }
}

void PhysicsWorld::SetBounceThreshold(float threshold) {
    _bounceThreshold = std::max(0.0f, threshold);
    _scene->world.getSolverInfo().m_restitutionVelocityThreshold = _bounceThreshold;
}

// Layers outside 0 to 31 are ignored, since a row is a 32-bit mask. Both directions are written to
// keep the matrix symmetric: ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    auto set = [&](int x, int y) {
        if (ignore)
            _layerMatrix[static_cast<size_t>(x)] &= ~(1u << y);
        else
            _layerMatrix[static_cast<size_t>(x)] |= 1u << y;
    };
    set(a, b);
    set(b, a);
}

// A layer outside 0 to 31 reports false, meaning not ignored, which matches the setter refusing to
// change it.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return !LayersCollide(a, b);
}

// ---------------------------------------------------------------- filtering

Motion PhysicsWorld::MotionOf(const PhysicsObject& o) const {
    // A trigger attached to a body takes that body's motion type, while a trigger with no body
    // above it counts as static.
    if (o.kind == PhysicsObject::Kind::Static || !o.body) return Motion::Static;
    return o.body->MotionType();
}

// The one rule for which objects may meet, read by the broadphase filter and again by
// DropRefusedPairs. It looks at current state, so a change of motion type needs the pairs near the
// object to be offered or dropped again.
bool PhysicsWorld::PairAllowed(const PhysicsObject& a, const PhysicsObject& b) const {
    // A body without solid colliders still has a shape in Bullet, either the placeholder or its
    // last real one, and that shape must not hit anything.
    if (a.noColliders || b.noColliders) return false;
    // Keeps a trigger from reporting the body it rides on.
    if (a.body && a.body == b.body) return false;
    if (!LayersCollide(a.gameObject->GetLayer(), b.gameObject->GetLayer())) return false;
    const bool ta = a.kind == PhysicsObject::Kind::Trigger, tb = b.kind == PhysicsObject::Kind::Trigger;
    const Motion ma = MotionOf(a), mb = MotionOf(b);
    // A trigger needs a body on one side; solid contacts need a dynamic body on one side.
    if (ta || tb) return !(ta && tb) && (ma != Motion::Static || mb != Motion::Static);
    // For example, a kinematic body against a static wall is refused, but the same body against a
    // static trigger was admitted above. Two triggers are refused whatever their motion.
    return ma == Motion::Dynamic || mb == Motion::Dynamic;
}

// Decides whether a query may report a collider: the layer mask comes first, then the trigger
// rule, which matters for trigger colliders alone.
bool PhysicsWorld::QueryAccepts(const Collider& c, LayerMask mask, QueryTriggerInteraction triggers) const {
    if (!mask.Contains(c.GetGameObject().GetLayer())) return false;
    if (!c._trigger) return true;
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
}

// ---------------------------------------------------------------- registration

namespace {
// Walks from the collider's own object towards the root and returns the nearest body that is in
// physics. Null means the collider stands alone and becomes static.
Rigidbody* FindBodyFor(const Collider& c) {
    for (const GameObject* o = &c.GetGameObject(); o; o = o->GetParent()) {
        std::vector<Rigidbody*> bodies;
        o->GetComponents(bodies);
        for (Rigidbody* b : bodies)
            if (b->IsInPhysics()) return b;
    }
    return nullptr;
}

// Colliders that belong to `body`: on its object and below, down to the next object with a body.
void ClaimColliders(GameObject& o, Rigidbody& body, std::vector<Collider*>& out, bool top) {
    // The top object is exempt because it holds the claiming body itself. Any lower object with a
    // body in physics ends the descent, as the colliders from there down belong to that body.
    if (!top) {
        std::vector<Rigidbody*> bodies;
        o.GetComponents(bodies);
        for (Rigidbody* b : bodies)
            if (b->IsInPhysics()) return;
    }
    std::vector<Collider*> here;
    o.GetComponents(here);
    // Colliders that are not in physics yet are left out. They find their body through FindBodyFor
    // when they enter.
    for (Collider* c : here)
        if (c->IsInPhysics()) out.push_back(c);
    for (const auto& child : o.GetChildren()) ClaimColliders(*child, body, out, false);
}
}  // namespace

// Creates the Bullet body and takes over the colliders below it, but does not put it in the world.
// That happens in RebuildShape at the next Flush, when the real shape, offset and inertia are
// known.
void PhysicsWorld::AddBody(Rigidbody& rb) {
    rb._physics = this;
    // Bullet treats mass 0 as unmovable by forces, which is what a kinematic body needs. There is
    // no motion state: poses are copied explicitly by SyncBodyPose and WriteBody.
    btRigidBody::btRigidBodyConstructionInfo info(rb._kinematic ? 0.0f : rb._mass, nullptr, _placeholder.get(),
                                                  ToBt(rb._localInertia));
    rb._body = std::make_unique<btRigidBody>(info);
    // RecordOf reads this pointer, so the record must stay at the same address for as long as the
    // Bullet body exists.
    rb._body->setUserPointer(&rb._record);
    // User index 2 is WriteBack's mark for a body that was awake when last written, and a new one
    // has not been written yet.
    rb._body->setUserIndex2(0);
    rb._record = {};
    rb._record.kind = PhysicsObject::Kind::Body;
    rb._record.body = &rb;
    rb._record.gameObject = &rb.GetGameObject();
    rb._record.object = rb._body.get();
    if (rb._kinematic) rb._body->setCollisionFlags(rb._body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    const float v = std::sqrt(2.0f * _sleepThreshold);
    rb._body->setSleepingThresholds(v, v);
    rb.GetTransform().AddObserver(rb);

    std::vector<Collider*> claimed;
    ClaimColliders(rb.GetGameObject(), rb, claimed, true);
    // A claimed collider may have been static or part of a body further up. It must leave that
    // owner first, which ends its contacts and queues a rebuild of the old body.
    for (Collider* c : claimed) {
        ReleaseCollider(*c);
        AttachToBody(*c, rb);
    }
    // Queued even when no collider was claimed, because the rebuild is also what adds the body to
    // the world.
    QueueShape(rb);
    for (Joint* j : rb._joints) QueueJoint(*j);
}

// Takes a body out of physics in an order that leaves no pointer to it behind, then gives its
// colliders a new owner.
void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    // Constraints refer to the Bullet body, so they are unlinked while it still exists.
    UnlinkJoints(rb);
    // Copied because ReleaseCollider erases from the body's own list, which would break a loop
    // over it.
    std::vector<Collider*> colliders = rb._colliders;
    for (Collider* c : colliders) ReleaseCollider(*c);
    if (rb._inWorld) _scene->world.removeRigidBody(rb._body.get());
    rb._inWorld = false;
    rb.GetTransform().RemoveObserver(rb);
    // This must follow the collider releases, since each of them queues a shape rebuild for this
    // body. A pointer left in any of these lists would be used after the body is gone.
    if (rb._shapeQueued) EraseValue(_shapeQueue, &rb);
    if (rb._poseQueued) EraseValue(_poseQueue, &rb);
    if (rb._movingKinematic) EraseValue(_movingKinematics, &rb);
    EraseValue(_rewrite, &rb);
    rb._shapeQueued = rb._poseQueued = rb._movingKinematic = rb._moveQueued = false;
    rb._physics = nullptr;
    // The Bullet body holds a plain pointer to the shape, so it is destroyed before the shape is
    // let go.
    rb._body.reset();
    rb._shape.reset();
    rb._parts.clear();
    rb._colliders.clear();
    // The colliders stay: they become static or join a body further up, unless they are leaving too.
    for (Collider* c : colliders)
        if (c->IsAlive() && c->IsActiveAndEnabled() && c->GetGameObject().ActiveInHierarchy()) AddCollider(*c);
}

// Brings a collider into physics: its size and shape are made first, then it joins the nearest
// body above it or becomes a static object. RemoveBody also uses it to find a new owner for
// colliders that lost their body.
void PhysicsWorld::AddCollider(Collider& c) {
    c._physics = this;
    // The size may have been set while the collider was out of physics (files, objects being built), when
    // nothing recomputes the scaled size: always compute it on entry.
    c._scale = glm::vec3(std::numeric_limits<float>::quiet_NaN());
    // NaN compares unequal to every value, itself included, so no real scale can match the stored
    // one.
    c.UpdateScaledSize();
    c._btShape = c.MakeShape();
    c.GetTransform().AddObserver(c);
    if (Rigidbody* body = FindBodyFor(c))
        AttachToBody(c, *body);
    else
        MakeStatic(c);
}

// Releases the collider from its owner, then removes it from the observer list and the queue, so
// that the next Flush cannot reach it.
void PhysicsWorld::RemoveCollider(Collider& c) {
    ReleaseCollider(c);
    c.GetTransform().RemoveObserver(c);
    if (c._queued) EraseValue(_colliderQueue, &c);
    c._queued = false;
    c._physics = nullptr;
}

// Solid colliders have no Bullet object of their own: they become part of the body's shape and
// share its record. A trigger gets a separate object, which enters the world in RebuildShape once
// its pose relative to the body is known.
void PhysicsWorld::AttachToBody(Collider& c, Rigidbody& body) {
    c._attached = &body;
    body._colliders.push_back(&c);
    if (c._trigger) {
        c._ownRecord = {};
        c._ownRecord.kind = PhysicsObject::Kind::Trigger;
        // With the body in its record, the trigger moves as the body does for PairAllowed and is
        // refused as a partner of that same body.
        c._ownRecord.body = &body;
        c._ownRecord.single = &c;
        c._ownRecord.gameObject = &c.GetGameObject();
        c._ownObject = std::make_unique<btCollisionObject>();
        c._ownObject->setUserPointer(&c._ownRecord);
        c._ownObject->setCollisionShape(c._btShape.get());
        // Kinematic-flagged so the island manager leaves it alone; we mirror the body's sleep state.
        c._ownObject->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        c._ownRecord.object = c._ownObject.get();
        c._owner = &c._ownRecord;
    } else {
        c._owner = &body._record;
    }
    QueueShape(body);
}

// Gives a collider without a body its own Bullet object. Unlike a body's shape, it is built,
// placed and added to the world at once.
void PhysicsWorld::MakeStatic(Collider& c) {
    c._attached = nullptr;
    c._ownRecord = {};
    c._ownRecord.kind = c._trigger ? PhysicsObject::Kind::Trigger : PhysicsObject::Kind::Static;
    c._ownRecord.single = &c;
    c._ownRecord.gameObject = &c.GetGameObject();
    c._ownObject = std::make_unique<btCollisionObject>();
    c._ownObject->setUserPointer(&c._ownRecord);
    c._ownObject->setCollisionShape(c._btShape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c._trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c._ownObject->setCollisionFlags(flags);
    c._ownRecord.object = c._ownObject.get();
    c._localPosition = glm::vec3(0.0f);
    c._localRotation = glm::quat(1, 0, 0, 0);
    // Placed before it is added, so that its first bounds in the broadphase are already the right
    // ones. There is no proxy yet, so this call skips the bounds update.
    PlaceOwnObject(c);
    ApplyMaterial(c, *c._ownObject);
    // Group and mask let everything through because the filter callback makes the real decision
    // from the records.
    _scene->world.addCollisionObject(c._ownObject.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Static objects never need a bounds refresh unless moved, and never wake anything by themselves.
    c._ownObject->forceActivationState(ISLAND_SLEEPING);
    c._owner = &c._ownRecord;
}

// Detaches a collider from whatever owns it and may be called again without effect, as a null
// owner marks one already released. The collider keeps its shape, so it can be attached elsewhere
// without building a new one.
void PhysicsWorld::ReleaseCollider(Collider& c) {
    if (!c._owner) return;
    // Contacts are ended while the owner and the Bullet object still exist.
    EndContactsOf(c);
    if (c._ownObject) {
        // A trigger on a body has no proxy until that body's next rebuild, so there may be nothing
        // to remove from the world.
        if (c._ownObject->getBroadphaseHandle()) _scene->world.removeCollisionObject(c._ownObject.get());
        c._ownObject.reset();
    }
    if (Rigidbody* body = c._attached) {
        EraseValue(body->_colliders, &c);
        QueueShape(*body);
    }
    c._owner = nullptr;
    c._attached = nullptr;
}

// The flag keeps a body in the queue at most once, however many of its colliders change before the
// next Flush.
void PhysicsWorld::QueueShape(Rigidbody& body) {
    if (body._shapeQueued) return;
    body._shapeQueued = true;
    _shapeQueue.push_back(&body);
}

void PhysicsWorld::QueuePose(Rigidbody& body) {
    if (body._poseQueued) return;
    body._poseQueued = true;
    _poseQueue.push_back(&body);
}

void PhysicsWorld::QueueCollider(Collider& c) {
    if (c._queued) return;
    c._queued = true;
    _colliderQueue.push_back(&c);
}

// Bullet has one friction value per object, so 0.6 sliding and 0.4 at rest gives 0.6. The combine
// modes of the material are not applied here.
void PhysicsWorld::ApplyMaterial(Collider& c, btCollisionObject& object) {
    const PhysicMaterial& m = c._material;
    object.setFriction(std::max(m.dynamicFriction, m.staticFriction));
    object.setRestitution(m.bounciness);
}

void PhysicsWorld::PlaceOwnObject(Collider& c) {
    // An attached trigger has no free pose of its own, so it is placed from the body together with
    // the body's other triggers.
    if (c._attached) {
        FollowBody(*c._attached);
        return;
    }
    c._ownObject->setWorldTransform(ToBt(c.GetWorldCenter(), c.GetWorldRotation()));
    // Making both transforms equal leaves no pose difference that could be read as motion.
    c._ownObject->setInterpolationWorldTransform(c._ownObject->getWorldTransform());
    if (c._ownObject->getBroadphaseHandle()) _scene->world.updateSingleAabb(c._ownObject.get());
}

// Carries a body's triggers along after its Bullet pose or sleep state changes. The code that
// moves or sleeps a body calls it afterwards, since nothing else keeps these separate objects in
// place.
void PhysicsWorld::FollowBody(Rigidbody& body) {
    const btTransform& t = body._body->getWorldTransform();
    const bool awake = body._body->isActive();
    for (Collider* c : body._colliders) {
        if (!c->_trigger || !c->_ownObject) continue;
        c->_ownObject->setWorldTransform(t * ToBt(c->_localPosition, c->_localRotation));
        // A trigger not yet in the world gets its pose but has no bounds to refresh.
        if (!c->_ownObject->getBroadphaseHandle()) continue;
        _scene->world.updateSingleAabb(c->_ownObject.get());
        c->_ownObject->forceActivationState(awake ? ACTIVE_TAG : ISLAND_SLEEPING);
    }
}

// Builds the body's Bullet shape from its enabled colliders: one collider is used directly (its pose baked
// into the body's offset), several make a compound around their volume-weighted centre.
void PhysicsWorld::RebuildShape(Rigidbody& rb) {
    // Cleared before the work and before the early return, so that a later change can queue the
    // body again.
    rb._shapeQueued = false;
    if (!rb._body) return;
    Transform& t = rb.GetTransform();
    std::vector<Collider*> solids;
    for (Collider* c : rb._colliders)
        if (!c->_trigger) solids.push_back(c);

    std::shared_ptr<btCollisionShape> shape;
    // Either single or children links the shape back to its colliders: single for a lone collider,
    // children for a compound.
    rb._record.single = nullptr;
    rb._record.children.clear();
    rb._parts.clear();
    glm::vec3 offsetPos(0.0f);
    glm::quat offsetRot(1, 0, 0, 0);
    btVector3 inertia(0, 0, 0);
    const float mass = rb._mass;
    rb._record.noColliders = solids.empty();
    if (solids.empty()) {
        shape = rb._shape ? rb._shape : _placeholder;  // keep the old shape: swapping it would reset pairs
        offsetPos = rb._offsetPosition;
        offsetRot = rb._offsetRotation;
        inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
        rb._minExtent = 0.05f;
    } else if (solids.size() == 1) {
        Collider& c = *solids[0];
        // The collider's pose becomes the body's offset, so the shape sits at the origin of the
        // Bullet frame with an identity local pose.
        c.PoseRelativeTo(t, offsetPos, offsetRot);
        c._localPosition = glm::vec3(0.0f);
        c._localRotation = glm::quat(1, 0, 0, 0);
        shape = c._btShape;
        rb._record.single = &c;
        shape->calculateLocalInertia(mass, inertia);
        // The smallest half size is kept as a measure of how thin the body is. The compound case
        // takes the minimum over all its parts.
        rb._minExtent = std::min({c._halfExtents.x, c._halfExtents.y, c._halfExtents.z});
    } else {
        std::vector<glm::vec3> positions(solids.size());
        std::vector<glm::quat> rotations(solids.size());
        glm::vec3 com(0.0f);
        float total = 0.0f;
        rb._minExtent = 1e9f;
        for (size_t i = 0; i < solids.size(); ++i) {
            solids[i]->PoseRelativeTo(t, positions[i], rotations[i]);
            const glm::vec3& h = solids[i]->_halfExtents;
            // Half extents give an eighth of the box volume, but the factor cancels in the
            // weighted mean. The floor keeps the total above zero for flat or empty sizes. For
            // example, cubes with half sizes 1 at x = 0 and 0.5 at x = 9 weigh 1 and 0.125, so the
            // centre is 1.125 / 1.125 = 1.
            const float volume = std::max(1e-9f, h.x * h.y * h.z);
            com += positions[i] * volume;
            total += volume;
            rb._minExtent = std::min({rb._minExtent, h.x, h.y, h.z});
        }
        com /= total;
        // The argument turns on Bullet's bounding tree over the children, used here from nine
        // parts up. With fewer parts they are tested one after another.
        auto compound = std::make_shared<btCompoundShape>(solids.size() > 8);
        for (size_t i = 0; i < solids.size(); ++i) {
            Collider& c = *solids[i];
            // Bullet takes the origin of the body frame as the centre of mass, so the children are
            // shifted to put their weighted centre there.
            c._localPosition = positions[i] - com;
            c._localRotation = rotations[i];
            compound->addChildShape(ToBt(c._localPosition, c._localRotation), c._btShape.get());
            // The compound stores plain pointers to its children. This list shares ownership, so a
            // child outlives a resize or release of its collider until the next rebuild.
            rb._parts.push_back(c._btShape);
            // Filled in the same order as the compound's children, so a child index from Bullet is
            // also an index into this list.
            rb._record.children.push_back(&c);
        }
        offsetPos = com;
        shape = compound;
        // Bullet's compound inertia is its box approximation; good enough for bricks and bones.
        shape->calculateLocalInertia(mass, inertia);
    }
    // Stores the poses this shape was built from, triggers included. SyncColliderPose compares
    // against them to tell whether a collider moved within its body.
    for (Collider* c : rb._colliders) c->PoseRelativeTo(t, c->_relPosition, c->_relRotation);

    // Compares pointers: a new compound counts as changed even if its parts are the same, while a
    // lone collider that kept its size does not.
    const bool shapeChanged = shape != rb._shape;
    rb._shape = shape;
    rb._offsetPosition = offsetPos;
    rb._offsetRotation = offsetRot;
    rb._localInertia = ToGlm(inertia);
    btRigidBody& body = *rb._body;
    if (shapeChanged) body.setCollisionShape(shape.get());
    int flags = body.getCollisionFlags();
    // The flag is cleared as well as set, so a body that gains its first solid collider starts to
    // respond to contacts.
    flags = rb._record.noColliders ? (flags | btCollisionObject::CF_NO_CONTACT_RESPONSE) : (flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    body.setCollisionFlags(flags);
    rb.ApplyMassProperties();
    // Object pose times offset gives the Bullet pose, and WriteBody applies the inverse. Without
    // rotation, an object at x = 5 with an offset of 1 has its Bullet body at 6.
    const btTransform world = ToBt(t.GetPosition(), t.GetRotation()) * ToBt(offsetPos, offsetRot);
    body.setWorldTransform(world);
    body.setInterpolationWorldTransform(world);
    // A Bullet body has one friction and one bounciness, so the first solid collider speaks for
    // the whole compound.
    if (!solids.empty()) ApplyMaterial(*solids[0], body);
    rb.ApplyDetection();

    // Triggers ride on the body in their own objects, posed relative to the body's Bullet frame.
    const btTransform inverseOffset = ToBt(offsetPos, offsetRot).inverse();
    for (Collider* c : rb._colliders) {
        if (!c->_trigger || !c->_ownObject) continue;
        // The relative pose is measured from the object, but FollowBody multiplies by the Bullet
        // pose, which already contains the offset. Taking the offset out here makes the two
        // cancel.
        const btTransform local = inverseOffset * ToBt(c->_relPosition, c->_relRotation);
        c->_localPosition = ToGlm(local.getOrigin());
        c->_localRotation = ToGlm(local.getRotation());
        if (c->_ownObject->getCollisionShape() != c->_btShape.get()) {
            c->_ownObject->setCollisionShape(c->_btShape.get());
            if (c->_ownObject->getBroadphaseHandle()) CleanPairs(*c->_ownObject);
        }
    }

    // The first rebuild puts the body in the world. Gravity is applied after adding it because
    // Bullet's addRigidBody writes the world's gravity into a dynamic body and would overwrite a
    // setting of its own.
    if (!rb._inWorld) {
        _scene->world.addRigidBody(&body);
        rb._inWorld = true;
        rb.ApplyGravity();
        rb.ApplyDamping();
        rb.ApplyFactors();
        if (rb._kinematic) {
            // A kinematic body rests until BodyMoved wakes it, so one that stands still costs
            // little per step.
            body.forceActivationState(ISLAND_SLEEPING);
        } else {
            body.activate(true);
        }
    } else {
        // Pairs may hold collision algorithms made for the old shape, so they are cleared before
        // the next step can use them.
        if (shapeChanged) CleanPairs(body);
        _scene->world.updateSingleAabb(&body);
        if (!rb._kinematic) body.activate(true);
    }
    for (Collider* c : rb._colliders)
        if (c->_trigger && c->_ownObject && !c->_ownObject->getBroadphaseHandle()) {
            // The pose is set before adding, because the broadphase takes the first bounds from
            // it.
            c->_ownObject->setWorldTransform(body.getWorldTransform() * ToBt(c->_localPosition, c->_localRotation));
            _scene->world.addCollisionObject(c->_ownObject.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        }
    FollowBody(rb);
}

// Frees the cached collision algorithm and contacts of each pair but leaves the pairs themselves,
// so the next step builds new ones for the current shape. Without a proxy there are no pairs and
// nothing happens.
void PhysicsWorld::CleanPairs(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        _scene->world.getPairCache()->cleanProxyFromPairs(proxy, &_scene->dispatcher);
}

namespace {
// Offers `object` to the pair cache against everything its bounds touch (the filter decides).
struct RepairCallback final : btBroadphaseAabbCallback {
    btOverlappingPairCache* cache = nullptr;
    btBroadphaseProxy* self = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        // The cache runs the filter itself and returns the existing pair if there is one, so
        // offering a pair again does no harm.
        if (proxy != self) cache->addOverlappingPair(self, const_cast<btBroadphaseProxy*>(proxy));
        return true;
    }
};
}  // namespace

namespace {
// Removes the pairs of `self` that the filter no longer admits (their manifolds go with them).
struct DropRefusedCallback final : btBroadphaseAabbCallback {
    btOverlappingPairCache* cache = nullptr;
    btDispatcher* dispatcher = nullptr;
    const btOverlapFilterCallback* filter = nullptr;
    btBroadphaseProxy* self = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* other = const_cast<btBroadphaseProxy*>(proxy);
        // The lookup comes first, so the filter runs just for neighbours that really share a pair.
        // Removing it here is possible because the walk goes over the broadphase tree, not over
        // the pair cache.
        if (other != self && cache->findPair(self, other) && !filter->needBroadphaseCollision(self, other))
            cache->removeOverlappingPair(self, other, dispatcher);
        return true;
    }
};
}  // namespace

// The counterpart of RefreshPairs, for when the rules became stricter: it checks the pairs an
// object already has and removes those now refused.
void PhysicsWorld::DropRefusedPairs(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    DropRefusedCallback cb;
    cb.cache = _scene->world.getPairCache();
    cb.dispatcher = &_scene->dispatcher;
    cb.filter = _filter.get();
    cb.self = proxy;
    // Pairs are made between the broadphase's enlarged leaf boxes: test with this proxy's leaf box, or the
    // neighbours it only reaches through the enlargement keep their pairs (and manifolds) at rest.
    const btDbvtNode* leaf = static_cast<btDbvtProxy*>(proxy)->leaf;
    const btVector3 min = leaf ? leaf->volume.Mins() : proxy->m_aabbMin;
    const btVector3 max = leaf ? leaf->volume.Maxs() : proxy->m_aabbMax;
    _scene->broadphase.aabbTest(min, max, cb);
}

// Needed when the rules became looser while nothing moved. The broadphase offers pairs when bounds
// change, so a resting object would otherwise miss neighbours that it already overlaps.
void PhysicsWorld::RefreshPairs(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    RepairCallback cb;
    cb.cache = _scene->world.getPairCache();
    cb.self = proxy;
    _scene->broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, cb);
}

// Kinematic <-> dynamic in place: no proxy is destroyed, so the switch costs O(1) plus one bounds query.
void PhysicsWorld::SetBodyKinematic(Rigidbody& rb, bool kinematic) {
    // The Bullet body must exist, so this applies between AddBody and RemoveBody. Forces and
    // velocities are cleared in both directions, and a body made dynamic starts from rest.
    btRigidBody& body = *rb._body;
    body.clearForces();
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    rb._preStepVelocity = glm::vec3(0.0f);
    int flags = body.getCollisionFlags();
    if (kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.ApplyMassProperties();
        body.setInterpolationWorldTransform(body.getWorldTransform());
        if (rb._inWorld) {
            _scene->world.SetSimulated(body, false);
            // Pairs with other kinematic and static objects were admitted for a dynamic body: they would
            // keep their manifolds (and their per-step cost) for as long as both rest.
            DropRefusedPairs(body);
        }
        body.forceActivationState(ISLAND_SLEEPING);
        // Clears WriteBack's awake mark, as the body is now asleep and its triggers are updated
        // right below.
        body.setUserIndex2(0);
        FollowBody(rb);
        return;
    }
    body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.ApplyMassProperties();
    rb.ApplyGravity();
    rb.ApplyDetection();
    // Left in this list, the body would be passed to Bullet as a moving kinematic and later put to
    // sleep by SleepStillKinematics.
    if (rb._movingKinematic) {
        EraseValue(_movingKinematics, &rb);
        rb._movingKinematic = false;
    }
    // A body still waiting for its first rebuild needs no more: RebuildShape adds and wakes it
    // according to the flags set here.
    if (!rb._inWorld) return;
    _scene->world.SetSimulated(body, true);
    body.activate(true);
    // The order matters: RefreshPairs searches with the proxy's bounds, so these are brought up to
    // date first.
    _scene->world.updateSingleAabb(&body);
    RefreshPairs(body);
    for (Collider* c : rb._colliders)
        if (c->_trigger && c->_ownObject) RefreshPairs(*c->_ownObject);
    FollowBody(rb);
}

// Stamps the body with the current step and lists it once as moving. SleepStillKinematics reads
// the stamp to see when the movement has stopped.
void PhysicsWorld::BodyMoved(Rigidbody& rb) {
    rb._movedStep = _step;
    if (!rb._movingKinematic) {
        rb._movingKinematic = true;
        _movingKinematics.push_back(&rb);
    }
    rb._body->forceActivationState(ACTIVE_TAG);
    rb._body->setDeactivationTime(0.0f);
}

void PhysicsWorld::SyncBodyPose(Rigidbody& rb) {
    rb._poseQueued = false;
    // The first rebuild reads the transform itself, so a body outside the world needs no pose yet.
    if (!rb._inWorld) return;
    Transform& t = rb.GetTransform();
    btRigidBody& body = *rb._body;
    if (rb._moveQueued) {
        // MovePosition/MoveRotation: Bullet derives the kinematic velocity from the pose change.
        rb._moveQueued = false;
        // Marks the body whose transform physics itself is writing, for the length of this call.
        _writingBack = &rb;
        t.SetPositionAndRotation(rb._movePosition, rb._moveRotation);
        _writingBack = nullptr;
        body.setWorldTransform(ToBt(rb._movePosition, rb._moveRotation) * ToBt(rb._offsetPosition, rb._offsetRotation));
        if (rb._kinematic) {
            // The interpolation transform is left at the old pose on purpose. A move from x = 0 to
            // 0.1 in a 0.02 s step then counts as 5 units per second and pushes what it touches.
            BodyMoved(rb);
        } else {
            body.setInterpolationWorldTransform(body.getWorldTransform());
            body.activate(true);
        }
    } else {
        const btTransform world = ToBt(t.GetPosition(), t.GetRotation()) * ToBt(rb._offsetPosition, rb._offsetRotation);
        body.setWorldTransform(world);
        // A pose set through the transform is a teleport. Both transforms jump together, so no
        // velocity comes from the distance.
        body.setInterpolationWorldTransform(world);
        if (rb._kinematic)
            BodyMoved(rb);
        else
            body.activate(true);
    }
    _scene->world.updateSingleAabb(&body);
    FollowBody(rb);
}

void PhysicsWorld::SyncColliderPose(Collider& c) {
    c._queued = false;
    // The collider may have been released since it was queued, and then there is no object or body
    // to update.
    if (!c._owner) return;
    const bool resized = c.UpdateScaledSize();
    if (resized) c._btShape = c.MakeShape();
    if (Rigidbody* body = c._attached) {
        glm::vec3 p;
        glm::quat q;
        c.PoseRelativeTo(body->GetTransform(), p, q);
        // Moving the whole object leaves the relative pose as it was, so the body needs no
        // rebuild. The absolute value is needed because q and -q are the same rotation, and the
        // small tolerances absorb rounding.
        const bool moved = glm::distance(p, c._relPosition) > 1e-5f || std::abs(glm::dot(q, c._relRotation)) < 1.0f - 1e-6f;
        if (resized || moved) QueueShape(*body);
        return;
    }
    if (resized) {
        c._ownObject->setCollisionShape(c._btShape.get());
        // Cached algorithms belong to the old shape and must go before the next step.
        CleanPairs(*c._ownObject);
    }
    PlaceOwnObject(c);
}

// A linear search keeps each joint in the queue once, as joints have no queued flag here.
void PhysicsWorld::QueueJoint(Joint& joint) {
    if (std::find(_jointQueue.begin(), _jointQueue.end(), &joint) == _jointQueue.end()) _jointQueue.push_back(&joint);
}

void PhysicsWorld::DropJoint(Joint& joint) {
    EraseValue(_jointQueue, &joint);
    joint.Unlink();
}

// Active joints go back in the queue, so they link again if the body returns. Inactive ones are
// just unlinked.
void PhysicsWorld::UnlinkJoints(Rigidbody& rb) {
    for (Joint* j : rb._joints) {
        j->Unlink();
        if (j->IsActiveAndEnabled()) QueueJoint(*j);
    }
}

// Tries each waiting joint and keeps those that cannot link yet for the next Flush. A linked one
// is replaced by the last entry, so the index stays put to test the entry that moved in.
void PhysicsWorld::LinkJoints() {
    for (size_t i = 0; i < _jointQueue.size();) {
        if (_jointQueue[i]->TryLink(_scene->world)) {
            _jointQueue[i] = _jointQueue.back();
            _jointQueue.pop_back();
        } else {
            ++i;
        }
    }
}

// Applies the queued changes. The loops use an index and read the size again each time, so an
// entry appended while its queue is drained is handled in the same pass and cannot invalidate an
// iterator.
void PhysicsWorld::Flush() {
    // Colliders first: they may queue shape rebuilds; shapes before poses so offsets are current.
    for (size_t i = 0; i < _colliderQueue.size(); ++i) SyncColliderPose(*_colliderQueue[i]);
    _colliderQueue.clear();
    for (size_t i = 0; i < _shapeQueue.size(); ++i) RebuildShape(*_shapeQueue[i]);
    _shapeQueue.clear();
    for (size_t i = 0; i < _poseQueue.size(); ++i) SyncBodyPose(*_poseQueue[i]);
    _poseQueue.clear();
    // Joints come last because bodies enter the Bullet world during the shape pass.
    if (!_jointQueue.empty()) LinkJoints();
}

void PhysicsWorld::SyncTransforms() { Flush(); }

// Sets memory aside ahead of time, so large scenes need not grow these buffers while stepping. For
// 100 bodies that is 800 contacts and 200 pairs, and a negative count is treated as 0.
void PhysicsWorld::ReserveSolver(int bodies) {
    // A stack of boxes settles at about eight contact points a body (four faces touched, two points each).
    constexpr int kContactsPerBody = 8;
    _scene->solver.Reserve(std::max(0, bodies), std::max(0, bodies) * kContactsPerBody);
    // About four touching neighbours a body, each pair counted once.
    constexpr int kPairsPerBody = 2;
    _pairs.reserve(static_cast<size_t>(std::max(0, bodies)) * kPairsPerBody);
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::FixedStep(World& /*world*/, float dt) {
    // A zero or negative step changes nothing, and the queues keep their entries for the next real
    // step.
    if (dt <= 0.0f) return;
    // Damping values are worked out for one step length, so they are refreshed when the length
    // really differs. The tolerance ignores float noise.
    if (std::abs(dt - _dampingDt) > 1e-7f) {
        _dampingDt = dt;
        auto& bodies = _scene->world.getCollisionObjectArray();
        for (int i = 0; i < bodies.size(); ++i)
            if (const PhysicsObject* r = RecordOf(bodies[i]); r && r->kind == PhysicsObject::Kind::Body) r->body->ApplyDamping();
    }
    Flush();
    std::vector<btRigidBody*>& moving = _scene->world.movingKinematics;
    // Rebuilt for each step after Flush, since Flush is where bodies are marked as moving.
    moving.clear();
    for (Rigidbody* rb : _movingKinematics) moving.push_back(rb->_body.get());
    // With 0 as the maximum number of substeps, Bullet advances by exactly dt in one step and does
    // not accumulate time.
    _scene->world.stepSimulation(dt, 0, dt);
    GatherContacts();
    WriteBack();
    SleepStillKinematics();
    // Events go out after the write-back, so handlers see the poses this step produced.
    DispatchEvents();
    // Raised last, so that stamps made by Flush and by the write-back carry the same step number.
    ++_step;
}

void PhysicsWorld::WriteBody(Rigidbody& rb) {
    // Undoes the offset: without rotation, a Bullet body at x = 6 with an offset of 1 puts its
    // object at 5.
    const btTransform pose = rb._body->getWorldTransform() * ToBt(rb._offsetPosition, rb._offsetRotation).inverse();
    // The previous value is restored rather than cleared, so a write nested in another one leaves
    // the outer mark intact.
    Rigidbody* previous = _writingBack;
    _writingBack = &rb;
    rb.GetTransform().SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
    _writingBack = previous;
    rb._writtenStep = _step;
    // Keeps the velocity the body carries into the next step, before new contacts change it.
    rb._preStepVelocity = ToGlm(rb._body->getLinearVelocity());
    FollowBody(rb);
}

void PhysicsWorld::WriteBack() {
    _inWriteBack = true;
    auto& bodies = _scene->world.getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i) {
        btRigidBody* b = bodies[i];
        // A body that has just fallen asleep passes through the block below once, which zeroes its
        // stored velocity and puts its triggers to sleep too.
        if (!b->isActive()) {
            // User index 2 remembers "awake when last written", so sleeping bodies cost one flag test.
            if (b->getUserIndex2() == 1) {
                b->setUserIndex2(0);
                Rigidbody& rb = *RecordOf(b)->body;
                rb._preStepVelocity = glm::vec3(0.0f);
                FollowBody(rb);
            }
            continue;
        }
        b->setUserIndex2(1);
        WriteBody(*RecordOf(b)->body);
    }
    // A parent body written after its child moved the child's transform: write those children again.
    while (!_rewrite.empty()) {
        Rigidbody* rb = _rewrite.back();
        // Taken off the list before the write, so an entry appended during that write is not the
        // one removed.
        _rewrite.pop_back();
        WriteBody(*rb);
    }
    _inWriteBack = false;
}

// Stops kinematic bodies that were not moved for this step. One moved in step 7 has stamp 7 and
// stays active through step 7. If nothing moves it in step 8, then 7 < 8 and it goes to sleep.
void PhysicsWorld::SleepStillKinematics() {
    for (size_t i = 0; i < _movingKinematics.size();) {
        Rigidbody& rb = *_movingKinematics[i];
        if (rb._movedStep >= _step) {
            ++i;
            continue;
        }
        btRigidBody& body = *rb._body;
        // Without this, the velocity of its last move would remain and keep pushing whatever rests
        // on it.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.forceActivationState(ISLAND_SLEEPING);
        FollowBody(rb);
        rb._movingKinematic = false;
        // The last entry takes this place and the index is not raised, so that entry is checked
        // next.
        _movingKinematics[i] = _movingKinematics.back();
        _movingKinematics.pop_back();
    }
}

}  // namespace Engine
