/*
 * Stores each pose as local position, rotation and scale, and derives world values by climbing the
 * parent chain, which the game objects hold. Setters end in MarkDirty, which invalidates the
 * cached world matrix of the whole subtree, raises versions and notifies observers;
 * GetLocalToWorldMatrix rebuilds that cache on the next read. World setters first convert their
 * input into the parent's space and then use the local ones.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace Engine {

Transform* Transform::GetParent() const {
    GameObject* p = _owner->GetParent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner->SetParent(parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const { return _owner->ChildCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = _owner->GetChild(index);
    return c ? &c->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* o = _owner->Find(path);
    return o ? &o->GetTransform() : nullptr;
}

void Transform::MarkDirty() {
    _dirty = true;
    ++_version;
    // The next link is read after the callback, so the list must not change inside it.
    for (TransformObserver* o = _observers; o; o = o->_nextObserver) o->OnTransformChanged(*this);
    // Children that are already dirty are visited too, because their versions and observers must
    // register each change.
    for (const auto& child : _owner->GetChildren()) child->GetTransform().MarkDirty();
}

uint64_t Transform::Version() const { return _version; }

void Transform::AddObserver(TransformObserver& observer) {
    observer._nextObserver = _observers;
    _observers = &observer;
}

void Transform::RemoveObserver(TransformObserver& observer) {
    // Walks the links rather than the nodes, so unlinking the head needs no special case.
    for (TransformObserver** link = &_observers; *link; link = &(*link)->_nextObserver)
        if (*link == &observer) {
            *link = observer._nextObserver;
            observer._nextObserver = nullptr;
            return;
        }
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    _localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    _localPosition = p;
    _localRotation = glm::normalize(q);
    MarkDirty();
}

glm::vec3 Transform::GetLocalEulerAngles() const { return ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

const glm::mat4& Transform::GetLocalToWorldMatrix() const {
    // A clean flag means no ancestor has changed either, since MarkDirty reaches all descendants.
    if (_dirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1.0f), _localScale);
        Transform* parent = GetParent();
        _world = parent ? parent->GetLocalToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _world;
}

glm::vec3 Transform::GetPosition() const {
    if (!_owner->GetParent()) return _localPosition;
    return glm::vec3(GetLocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& p) {
    Transform* parent = GetParent();
    // Under an unrotated parent at x 10 with scale 2, world x 14 is stored as local x 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

glm::quat Transform::GetRotation() const {
    Transform* parent = GetParent();
    return parent ? parent->GetRotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& q) {
    Transform* parent = GetParent();
    // Undoes the parent's turn: under a parent yawed 90 degrees, a world yaw of 120 is stored as
    // 30.
    SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    Transform* parent = GetParent();
    if (!parent) {
        SetLocalPositionAndRotation(p, q);
        return;
    }
    SetLocalPositionAndRotation(parent->InverseTransformPoint(p), glm::inverse(parent->GetRotation()) * q);
}

glm::vec3 Transform::GetEulerAngles() const { return ToEuler(GetRotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

glm::vec3 Transform::GetLossyScale() const {
    Transform* parent = GetParent();
    return parent ? parent->GetLossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(glm::inverse(GetLocalToWorldMatrix()) * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(v, 0.0f));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 d = target - GetPosition();
    // A target within about a millionth of a unit gives no usable direction, so the rotation
    // stays.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, up));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat r = FromEuler(eulerDegrees);
    // Multiplying on the left turns about world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(r * GetRotation());
    else
        SetLocalRotation(_localRotation * r);
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the pivot and turns the object equally: 90 degrees about +Y moves an
    // offset of (0, 0, 1) to (1, 0, 0).
    SetPositionAndRotation(point + r * (GetPosition() - point), r * GetRotation());
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    SetPosition(GetPosition() + (worldSpace ? delta : GetRotation() * delta));
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = forward / len;
    glm::vec3 u = up;
    // An up vector parallel to forward would give a zero cross product, so another axis stands in:
    // +Y, or +Z when forward is itself nearly vertical.
    if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f) u = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    // Columns are the rotated X, Y and Z axes; +Z is forward in this world.
    glm::vec3 right = glm::normalize(glm::cross(u, f));
    glm::vec3 trueUp = glm::cross(f, right);
    glm::mat3 m(right, trueUp, f);
    return glm::normalize(glm::quat_cast(m));
}

glm::quat Transform::FromEuler(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // ToEuler reads its angles from the matrix of exactly this product, so the order must change
    // in both.
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    float sx = -R(1, 2);
    // Rounding can push the sine just past 1, where asin returns NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // Near 90 degrees of pitch, yaw and roll turn about the same axis, so roll is set to zero
        // and yaw carries both.
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    }
    auto wrap = [](float rad) {
        float deg = glm::degrees(rad);
        // Maps -90 to 270, and snaps a tiny negative such as -0.0001, which would become 359.9999,
        // to 0.
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        if (deg >= 359.9995f) deg = 0.0f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

}  // namespace Engine
