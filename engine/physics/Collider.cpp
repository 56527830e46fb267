/*
 * Connects a shape on a game object to the physics world and answers geometric questions about it.
 * Enabling registers the collider and disabling removes it; in between, changes of transform,
 * centre or size are queued with the world instead of rebuilding the Bullet shape on the spot.
 * UpdateScaledSize must run before MakeShape, which reads the cached half extents. The world-space
 * queries use the live transform instead, so they do not wait for that cache.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeMath.h"

namespace Engine {

Collider::Collider(ShapeType type) : _shapeType(type) {}
Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Of(GetWorld()).AddCollider(*this); }

void Collider::OnDisable() {
    if (_physics) _physics->RemoveCollider(*this);
}

void Collider::OnTransformChanged(Transform& /*transform*/) {
    // The queued flag keeps a collider that moves several times from being queued again.
    if (!_physics || _queued) return;
    // Write-back moves whole subtrees with their bodies: a collider's pose relative to its body stays.
    if (_physics->_inWriteBack && _attached) return;
    if (_attached && _physics->_writingBack == _attached) return;
    _physics->QueueCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (_trigger == trigger) return;
    if (!_physics) {
        _trigger = trigger;
        return;
    }
    PhysicsWorld& physics = *_physics;
    // Removal happens while the old flag still holds, so the collider leaves in the role it was
    // added with. The local reference spares AddCollider from relying on _physics after the
    // removal.
    physics.RemoveCollider(*this);
    _trigger = trigger;
    physics.AddCollider(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    if (_physics) _physics->QueueCollider(*this);
    // A moved centre changes the pose even when the transform did not.
    if (_physics && _attached) _physics->QueueShape(*_attached);
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    _material = material;
    // Outside physics the stored material is enough. A collider with its own Bullet object is
    // updated directly, while one merged into a body queues that body's shape, since the compound
    // takes its material from one collider.
    if (!_owner) return;
    if (_ownObject)
        _physics->ApplyMaterial(*this, *_ownObject);
    else if (_attached)
        _physics->QueueShape(*_attached);
}

void Collider::ShapeChanged() {
    if (!_physics) return;
    _scale = glm::vec3(std::numeric_limits<float>::quiet_NaN());  // force a rebuild on the next sync
    _physics->QueueCollider(*this);
}

bool Collider::UpdateScaledSize() {
    const glm::vec3 scale = glm::abs(GetTransform().GetLossyScale());
    // The NaN that ShapeChanged stores never compares equal, so a resize gets past this test even
    // at an unchanged scale.
    if (scale == _scale) return false;
    _scale = scale;
    if (_shapeType == ShapeType::Box) {
        // Absolute values make mirrored scales harmless, and the floor keeps flat boxes from
        // reaching zero thickness. Size (2, 1, 4) at scale (1, -3, 0.5) gives half extents (1,
        // 1.5, 1).
        _halfExtents = glm::max(glm::abs(_size) * scale * 0.5f, glm::vec3(1e-4f));
    } else {
        // A sphere cannot stretch, so the largest axis scale applies: radius 0.5 at scale (1, 2,
        // 3) becomes 1.5.
        const float r = std::max(1e-4f, std::abs(_size.x) * std::max({scale.x, scale.y, scale.z}));
        _halfExtents = glm::vec3(r);
    }
    return true;
}

std::shared_ptr<btCollisionShape> Collider::MakeShape() const {
    if (_shapeType == ShapeType::Sphere) return std::make_shared<btSphereShape>(_halfExtents.x);
    auto box = std::make_shared<btBoxShape>(detail::ToBt(_halfExtents));
    // Bullet rounds box corners by its margin; keep it small against small bricks.
    const float smallest = std::min({_halfExtents.x, _halfExtents.y, _halfExtents.z});
    // A smallest half extent of 0.1 gives a margin of 0.02; from 0.2 upward the 0.04 cap applies.
    box->setMargin(std::min(0.04f, smallest * 0.2f));
    return box;
}

void Collider::PoseRelativeTo(const Transform& frame, glm::vec3& position, glm::quat& rotation) const {
    const glm::quat frameRotation = frame.GetRotation();
    const glm::quat inverse = glm::inverse(frameRotation);
    // Only the frame's rotation and position are undone, not its scale, so the offset stays in
    // world units.
    position = inverse * (GetWorldCenter() - frame.GetPosition());
    rotation = glm::normalize(inverse * GetWorldRotation());
}

glm::vec3 Collider::GetWorldCenter() const { return GetTransform().TransformPoint(_center); }

glm::quat Collider::GetWorldRotation() const { return GetTransform().GetRotation(); }

glm::vec3 Collider::GetWorldHalfExtents() const {
    const glm::vec3 scale = glm::abs(GetTransform().GetLossyScale());
    if (_shapeType == ShapeType::Box) return glm::abs(_size) * scale * 0.5f;
    return glm::vec3(std::abs(_size.x) * std::max({scale.x, scale.y, scale.z}));
}

Aabb Collider::GetBounds() const {
    const glm::vec3 c = GetWorldCenter();
    const glm::vec3 h = GetWorldHalfExtents();
    if (_shapeType == ShapeType::Sphere) return {c - h, c + h};
    const glm::mat3 axes = glm::mat3_cast(GetWorldRotation());
    glm::vec3 reach(0.0f);
    // Sums each rotated half axis's absolute reach: half extents (2, 1, 1) turned 45 degrees about
    // z reach about 2.12 along x.
    for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * h[i];
    return {c - reach, c + reach};
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    const glm::vec3 c = GetWorldCenter();
    const glm::vec3 h = GetWorldHalfExtents();
    if (_shapeType == ShapeType::Sphere) {
        const glm::vec3 d = point - c;
        const float len = glm::length(d);
        // Division happens only when len exceeds the radius, so it is never zero. With radius 2
        // and a point 5 away, the offset shrinks by 0.4.
        return len <= h.x ? point : c + d * (h.x / len);
    }
    detail::Obb box;
    box.center = c;
    box.axes = glm::mat3_cast(GetWorldRotation());
    box.half = h;
    return detail::ClosestPointOnBox(box, point);
}

}  // namespace Engine
