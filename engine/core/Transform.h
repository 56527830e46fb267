// Position, rotation and scale of a game object, local to its parent, with cached world matrices.
#pragma once

#include <cstdint>
#include <string_view>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class GameObject;
class Transform;

/// Told when a transform it watches, or an ancestor of it, changes (physics syncs only what moved this way).
class TransformObserver {
public:
    /// `transform` moved, turned, was scaled or got a new parent. Must not add or remove observers.
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformObserver() = default;

private:
    friend class Transform;
    TransformObserver* _nextObserver = nullptr;
};

/// Pose of a game object. World space is Y-up, +Z forward, +X right; Euler angles are degrees applied
/// Z, then X, then Y (roll, pitch, yaw).
class Transform {
public:
    /// The object this transform belongs to.
    GameObject& GetGameObject() const { return *_owner; }
    /// Parent transform, or nullptr for a root.
    Transform* GetParent() const;
    /// Same as GameObject::SetParent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Number of children.
    int ChildCount() const;
    /// Child transform at `index` (nullptr when out of range).
    Transform* GetChild(int index) const;
    /// Descendant by slash-separated name path.
    Transform* Find(std::string_view path) const;

    /// Local position.
    const glm::vec3& GetLocalPosition() const { return _localPosition; }
    /// Sets the local position.
    void SetLocalPosition(const glm::vec3& p);
    /// Local rotation.
    const glm::quat& GetLocalRotation() const { return _localRotation; }
    /// Sets the local rotation.
    void SetLocalRotation(const glm::quat& q);
    /// Local scale.
    const glm::vec3& GetLocalScale() const { return _localScale; }
    /// Sets the local scale.
    void SetLocalScale(const glm::vec3& s);
    /// Local rotation as Euler degrees.
    glm::vec3 GetLocalEulerAngles() const;
    /// Sets the local rotation from Euler degrees.
    void SetLocalEulerAngles(const glm::vec3& degrees);
    /// Sets local position and rotation at once.
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    /// World position.
    glm::vec3 GetPosition() const;
    /// Sets the world position.
    void SetPosition(const glm::vec3& p);
    /// World rotation.
    glm::quat GetRotation() const;
    /// Sets the world rotation.
    void SetRotation(const glm::quat& q);
    /// World rotation as Euler degrees.
    glm::vec3 GetEulerAngles() const;
    /// Sets the world rotation from Euler degrees.
    void SetEulerAngles(const glm::vec3& degrees);
    /// Sets world position and rotation at once (cheapest for physics write-back).
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    /// Approximate world scale (exact without skew).
    glm::vec3 GetLossyScale() const;

    /// Local-to-world matrix.
    const glm::mat4& GetLocalToWorldMatrix() const;
    /// World-to-local matrix.
    glm::mat4 GetWorldToLocalMatrix() const { return glm::inverse(GetLocalToWorldMatrix()); }
    /// Local point to world space.
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    /// World point to local space.
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    /// Local direction to world space (rotation only).
    glm::vec3 TransformDirection(const glm::vec3& d) const { return GetRotation() * d; }
    /// World direction to local space (rotation only).
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(GetRotation()) * d; }
    /// Local vector to world space (rotation and scale).
    glm::vec3 TransformVector(const glm::vec3& v) const;

    /// World +Z axis.
    glm::vec3 Forward() const { return GetRotation() * glm::vec3(0, 0, 1); }
    /// World +X axis.
    glm::vec3 Right() const { return GetRotation() * glm::vec3(1, 0, 0); }
    /// World +Y axis.
    glm::vec3 Up() const { return GetRotation() * glm::vec3(0, 1, 0); }
    /// Turns so +Z points at `target` with +Y as close to `up` as possible.
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));
    /// Rotates by Euler degrees in local (or world) space.
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    /// Rotates around a world axis through a world point.
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    /// Moves by `delta` in world (or local) space.
    void Translate(const glm::vec3& delta, bool worldSpace = true);

    /// Increments whenever this transform or an ancestor changes (for caches such as physics sync).
    uint64_t Version() const;
    /// Starts telling `observer` about changes (an observer watches at most one transform at a time).
    void AddObserver(TransformObserver& observer);
    /// Stops telling `observer`; does nothing when it was not watching.
    void RemoveObserver(TransformObserver& observer);

    /// Rotation whose +Z is `forward` and +Y is as close to `up` as possible.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
    /// Rotation from Euler degrees (Z, then X, then Y).
    static glm::quat FromEuler(const glm::vec3& degrees);
    /// Euler degrees in [0, 360) of a rotation (inverse of FromEuler).
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    friend class GameObject;
    explicit Transform(GameObject* owner) : _owner(owner) {}
    void MarkDirty();

    GameObject* _owner;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable glm::mat4 _world{1.0f};
    mutable bool _dirty = true;
    uint64_t _version = 1;
    TransformObserver* _observers = nullptr;
};

}  // namespace Engine
