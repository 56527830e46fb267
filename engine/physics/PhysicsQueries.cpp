// Ray and sphere casts through Bullet; sphere and box overlaps through the broadphase plus exact tests.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeMath.h"

namespace Engine {

using detail::PhysicsObject;
using detail::RecordOf;
using detail::ToBt;
using detail::ToGlm;

namespace {
// Bullet needs a finite ray; casts "without limit" stop here (world units), far beyond any level.
constexpr float kLongestCast = 10000.0f;

using detail::RecordOf;

// Bullet stores the collision object in the proxy's client pointer; the call inside resolves to
// the overload that takes a collision object.
const PhysicsObject* RecordOf(const btBroadphaseProxy* p) {
    return RecordOf(static_cast<const btCollisionObject*>(p->m_clientObject));
}

// Names the collider behind a Bullet hit, or null when the hit should be ignored. For compounds
// Bullet passes the child index in m_triangleIndex; if the info is missing, the index becomes -1
// and ColliderAt gives null.
Collider* HitCollider(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const PhysicsObject* r = RecordOf(object);
    if (!r || r->noColliders) return nullptr;
    return r->ColliderAt(r->children.empty() ? -1 : (info ? info->m_triangleIndex : -1));
}

void FillHit(RaycastHit& hit, Collider& c, const glm::vec3& origin, const glm::vec3& dir, float distance,
             const glm::vec3& point, const glm::vec3& normal) {
    hit.collider = &c;
    hit.rigidbody = c.GetAttachedRigidbody();
    // A collider attached to a body reports the body's transform, which may sit on another object
    // than the collider.
    hit.transform = hit.rigidbody ? &hit.rigidbody->GetTransform() : &c.GetTransform();
    hit.distance = distance;
    hit.point = point;
    // A zero normal cannot be normalised, so the hit is taken as facing straight back along the
    // cast.
    hit.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : -dir;
    (void)origin;
}
}  // namespace

// Builds the collider's world box from the Bullet object's current transform. The collider must
// have an _owner with a Bullet object. For spheres the callers read the radius from half.x.
detail::Obb PhysicsWorld::WorldObb(const Collider& c) {
    const btTransform& object = c._owner->object->getWorldTransform();
    detail::Obb box;
    box.half = c._halfExtents;
    btMatrix3x3 basis = object.getBasis();
    btVector3 origin = object.getOrigin();
    // A collider without a local offset shares the object's transform, so the multiplication is
    // skipped.
    if (c._localPosition != glm::vec3(0.0f) || c._localRotation != glm::quat(1, 0, 0, 0)) {
        const btTransform t = object * ToBt(c._localPosition, c._localRotation);
        basis = t.getBasis();
        origin = t.getOrigin();
    }
    box.center = ToGlm(origin);
    // Bullet indexes its matrix by row and then column, so each axis is gathered down a column.
    for (int col = 0; col < 3; ++col) box.axes[col] = glm::vec3(basis[0][col], basis[1][col], basis[2][col]);
    return box;
}

// Closest-hit ray that filters by collider rather than by Bullet object, because the children of
// one compound can differ in whether the query accepts them.
struct PhysicsWorld::RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    const PhysicsWorld* physics;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    Collider* collider = nullptr;
    RayCallback(const btVector3& from, const btVector3& to, const PhysicsWorld* p, LayerMask m, QueryTriggerInteraction t)
        : ClosestRayResultCallback(from, to), physics(p), mask(m), triggers(t) {}
    // Replaces Bullet's group and mask test: anything with a record and live colliders goes on to
    // the finer check in addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsObject* r = RecordOf(proxy);
        return r && !r->noColliders;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* c = HitCollider(result.m_collisionObject, result.m_localShapeInfo);
        // Returning the fraction unchanged makes a refused collider transparent. If one is refused
        // at 0.3 and a wall stands at 0.6, the wall is still found.
        if (!c || !physics->QueryAccepts(*c, mask, triggers)) return m_closestHitFraction;
        // Bullet reports only hits nearer than the current closest, so the last collider accepted
        // is the nearest and matches the fraction and normal the base class stores.
        collider = c;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

// Sweep collector with two modes: keepAll gathers each accepted hit, otherwise only the nearest
// survives.
struct PhysicsWorld::SweepCallback final : btCollisionWorld::ConvexResultCallback {
    struct Found {
        Collider* collider;
        float fraction;
        glm::vec3 point, normal;
    };
    const PhysicsWorld* physics;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    bool keepAll;
    std::vector<Found> found;
    SweepCallback(const PhysicsWorld* p, LayerMask m, QueryTriggerInteraction t, bool all)
        : physics(p), mask(m), triggers(t), keepAll(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsObject* r = RecordOf(proxy);
        return r && !r->noColliders;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Shapes already touching the sphere where it starts are not hits.
        if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        Collider* c = HitCollider(result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!c || !physics->QueryAccepts(*c, mask, triggers)) return m_closestHitFraction;
        glm::vec3 normal = ToGlm(result.m_hitNormalLocal);
        // Bullet may give the normal in the hit object's space, so it is rotated into world space
        // before being stored.
        if (!normalInWorldSpace) normal = ToGlm(result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal);
        // Despite its name, m_hitPointLocal holds a world position in convex sweeps, so it needs
        // no transform.
        Found f{c, static_cast<float>(result.m_hitFraction), ToGlm(result.m_hitPointLocal), normal};
        if (keepAll) {
            found.push_back(f);
            // Leaving the fraction alone keeps Bullet from cutting the sweep short, so farther
            // hits are reported as well.
            return m_closestHitFraction;
        }
        // Replaces the previous hit, and the smaller fraction below narrows the rest of the sweep
        // to anything closer.
        found.assign(1, f);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
};

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, QueryTriggerInteraction triggers) {
    const float len = glm::length(direction);
    // Written as a negated comparison so that a NaN distance is refused too. On every false
    // return, hit is left untouched.
    if (len <= 0.0f || !(maxDistance > 0.0f)) return false;
    Flush();
    const glm::vec3 dir = direction / len;
    // Also makes an infinite maxDistance finite, which the end point of the ray needs.
    const float reach = std::min(maxDistance, kLongestCast);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
    RayCallback cb(from, to, this, mask, triggers);
    _scene->world.rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.collider) return false;
    // The fraction runs along the clamped ray, not along maxDistance: with a reach of 50, a
    // fraction of 0.2 is 10 units. Because dir is normalised, the length of the caller's direction
    // has no effect.
    const float distance = static_cast<float>(cb.m_closestHitFraction) * reach;
    FillHit(hit, *cb.collider, origin, dir, distance, origin + dir * distance, ToGlm(cb.m_hitNormalWorld));
    return true;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    // A span of one puts the sweep in nearest-only mode, so the single result is the closest hit.
    return SphereCast(origin, radius, direction, std::span<RaycastHit>(&hit, 1), maxDistance, mask, triggers) > 0;
}

int PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                             std::span<RaycastHit> results, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers) {
    const float len = glm::length(direction);
    if (results.empty() || len <= 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return 0;
    Flush();
    const glm::vec3 dir = direction / len;
    const float reach = std::min(maxDistance, kLongestCast);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * reach));
    // With room for more than one result, all hits are needed first, since Bullet reports them in
    // no useful order.
    SweepCallback cb(this, mask, triggers, results.size() > 1);
    _scene->world.convexSweepTest(&sphere, from, to, cb);
    // Sorted before cutting to the caller's size so that the nearest hits are kept: fractions 0.7,
    // 0.2 and 0.5 with two slots give 0.2 and 0.5.
    std::sort(cb.found.begin(), cb.found.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    const size_t n = std::min(results.size(), cb.found.size());
    for (size_t i = 0; i < n; ++i) {
        const auto& f = cb.found[i];
        // The distance is how far the sphere's centre travels, not how far away the touched point
        // is. A sphere of radius 1 cast at a wall 10 units away reports about 9, with the point on
        // the wall.
        FillHit(results[i], *f.collider, origin, dir, f.fraction * reach, f.point, f.normal);
    }
    return static_cast<int>(n);
}

// Broadphase candidates tested exactly against our own shapes: no Bullet algorithms, no allocation.
struct PhysicsWorld::OverlapCallback final : btDbvt::ICollide {
    const PhysicsWorld* physics;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    std::span<Collider*> results;
    int count = 0;
    bool sphere = true;
    glm::vec3 center{0.0f};
    float radius = 0.0f;
    detail::Obb box;

    // Picks the exact test for the four mixes of query and collider shape. Anything that is not a
    // sphere is tested as an oriented box.
    bool Touches(const Collider& c) const {
        const detail::Obb shape = WorldObb(c);
        if (c.GetShapeType() == Collider::ShapeType::Sphere) {
            if (sphere) {
                const float r = radius + shape.half.x;
                const glm::vec3 d = shape.center - center;
                // Squared lengths avoid a square root, and equality counts as touching: radii 1
                // and 2 with centres 3 apart give 9 <= 9.
                return glm::dot(d, d) <= r * r;
            }
            return detail::SphereOverlapsBox(shape.center, shape.half.x, box);
        }
        return sphere ? detail::SphereOverlapsBox(center, radius, shape) : detail::BoxOverlapsBox(box, shape);
    }
    void Offer(Collider* c) {
        // Once the caller's span is full, further overlaps are dropped. Which ones are kept
        // depends on the order of the tree walk, not on distance.
        if (!c || count >= static_cast<int>(results.size())) return;
        if (!physics->QueryAccepts(*c, mask, triggers) || !Touches(*c)) return;
        results[static_cast<size_t>(count++)] = c;
    }
    // The leaf's bounds cover the whole Bullet object, so a compound's children are offered one by
    // one and each must pass the filter and the exact test itself.
    void Process(const btDbvtNode* leaf) override {
        const PhysicsObject* r = RecordOf(static_cast<const btBroadphaseProxy*>(leaf->data));
        if (!r || r->noColliders) return;
        if (r->children.empty())
            Offer(r->single);
        else
            for (Collider* c : r->children) Offer(c);
    }
    // Both broadphase trees (moving and resting proxies), walked without allocating.
    void Run(detail::BulletScene& scene, const glm::vec3& min, const glm::vec3& max) {
        // Only a coarse box in world axes; it may let through extra candidates, which Touches
        // rejects, but it must never be smaller than the query shape.
        const btDbvtVolume volume = btDbvtVolume::FromMM(ToBt(min), ToBt(max));
        for (btDbvt& tree : scene.broadphase.m_sets)
            if (tree.m_root) tree.collideTVNoStackAlloc(tree.m_root, volume, scene.queryStack, *this);
    }
};

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results, LayerMask mask,
                                QueryTriggerInteraction triggers) {
    // A radius of zero is allowed and acts as a point test, while negative and NaN radii find
    // nothing.
    if (results.empty() || !(radius >= 0.0f)) return 0;
    Flush();
    OverlapCallback cb;
    cb.physics = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.results = results;
    cb.center = center;
    cb.radius = radius;
    cb.Run(*_scene, center - glm::vec3(radius), center + glm::vec3(radius));
    // A count equal to the span's size can mean that some overlaps did not fit.
    return cb.count;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> out(256);
    // A completely full buffer cannot be told from a cut-off one, so the query repeats with four
    // times the room until a slot stays free: 256 results lead to another run with 1024.
    for (;;) {
        const int n = OverlapSphere(center, radius, out, mask, triggers);
        if (n < static_cast<int>(out.size())) {
            out.resize(static_cast<size_t>(n));
            return out;
        }
        out.resize(out.size() * 4);
    }
}

int PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                             std::span<Collider*> results, LayerMask mask, QueryTriggerInteraction triggers) {
    if (results.empty()) return 0;
    Flush();
    OverlapCallback cb;
    cb.physics = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.results = results;
    cb.sphere = false;
    cb.box.center = center;
    // Normalised first, because a quaternion that is not of unit length would give scaled or
    // skewed axes and upset the exact tests.
    cb.box.axes = glm::mat3_cast(glm::normalize(orientation));
    // Negative extents describe the same box, so their sign is dropped.
    cb.box.half = glm::abs(halfExtents);
    glm::vec3 reach(0.0f);
    // Half size of the world-aligned box around the turned one: each axis adds its absolute share.
    // Half extents (1, 2, 3) turned 90 degrees about Z give (2, 1, 3).
    for (int i = 0; i < 3; ++i) reach += glm::abs(cb.box.axes[i]) * cb.box.half[i];
    cb.Run(*_scene, center - reach, center + reach);
    return cb.count;
}

// ---------------------------------------------------------------- debug view

void PhysicsWorld::CollectDebugLines(std::vector<DebugLine>& lines) {
    // Lines are appended to what the caller passes in; nothing is cleared here.
    Flush();
    auto& objects = _scene->world.getCollisionObjectArray();
    auto colour = [&](const PhysicsObject& r, const Collider& c) {
        if (c.IsTrigger()) return glm::vec4(1, 0, 1, 1);
        // Must come before the kinematic check, since a record that is not a body may have no
        // rigidbody to ask.
        if (r.kind != PhysicsObject::Kind::Body) return glm::vec4(0.2f, 0.9f, 0.2f, 1);
        if (r.body->IsKinematic()) return glm::vec4(0.3f, 0.5f, 1, 1);
        // Yellow while Bullet keeps the body active, grey once it sleeps.
        return r.object->isActive() ? glm::vec4(1, 0.9f, 0.1f, 1) : glm::vec4(0.6f, 0.6f, 0.6f, 1);
    };
    auto draw = [&](const PhysicsObject& r, const Collider& c) {
        const detail::Obb b = WorldObb(c);
        const glm::vec4 col = colour(r, c);
        if (c.GetShapeType() == Collider::ShapeType::Box) {
            glm::vec3 corner[8];
            for (int i = 0; i < 8; ++i) {
                // Each bit of i picks the sign along one axis, so corner 5 (binary 101) is (+, -,
                // +).
                const glm::vec3 s((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
                corner[i] = b.center + b.axes * (s * b.half);
            }
            // Two corners share an edge when their numbers differ in a single bit: 0-1 runs along
            // X, 0-2 along Y and 0-4 along Z.
            static const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                             {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
            for (const auto& e : edges) lines.push_back({corner[e[0]], corner[e[1]], col});
            return;
        }
        constexpr int segments = 16;
        // A sphere is drawn as three circles, one around each of its axes, which makes 48 lines.
        // Both directions use half.x, the radius.
        for (int axis = 0; axis < 3; ++axis) {
            const glm::vec3 u = b.axes[(axis + 1) % 3] * b.half.x, v = b.axes[(axis + 2) % 3] * b.half.x;
            for (int i = 0; i < segments; ++i) {
                const float a0 = 6.2831853f * static_cast<float>(i) / segments;
                // The last segment ends at a full turn, which closes the circle.
                const float a1 = 6.2831853f * static_cast<float>(i + 1) / segments;
                lines.push_back({b.center + u * std::cos(a0) + v * std::sin(a0), b.center + u * std::cos(a1) + v * std::sin(a1), col});
            }
        }
    };
    // Walks Bullet's own object list, so the view shows what the simulation holds rather than what
    // the components ask for.
    for (int i = 0; i < objects.size(); ++i) {
        const PhysicsObject* r = RecordOf(objects[i]);
        if (!r || r->noColliders) continue;
        if (r->children.empty()) {
            if (r->single) draw(*r, *r->single);
        } else {
            for (Collider* c : r->children) draw(*r, *c);
        }
    }
}

}  // namespace Engine
