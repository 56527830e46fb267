// Base of the shapes that take part in collisions, triggers and queries.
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
class btCollisionObject;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

/// A collision shape on a game object. Without a Rigidbody on the object or an ancestor it is static;
/// otherwise it is part of that body (several colliders of one body form a compound shape).
/// Its size follows the object's lossy scale.
class Collider : public Component, public TransformObserver {
public:
    /// The kind of shape.
    enum class ShapeType : uint8_t { Box, Sphere };

    ~Collider() override;

    /// The kind of shape.
    ShapeType GetShapeType() const { return _shapeType; }
    /// True for a trigger: reports enter/exit, never pushes anything.
    bool IsTrigger() const { return _trigger; }
    /// Makes the collider a trigger or a solid shape.
    void SetTrigger(bool trigger);
    /// Centre of the shape in the object's local space.
    const glm::vec3& GetCenter() const { return _center; }
    /// Moves the shape's centre (local space).
    void SetCenter(const glm::vec3& center);
    /// Friction and bounciness (a compound body uses its first collider's material).
    const PhysicMaterial& GetMaterial() const { return _material; }
    /// Sets friction and bounciness.
    void SetMaterial(const PhysicMaterial& material);

    /// The body this collider belongs to, or null for a static collider (or while disabled).
    Rigidbody* GetAttachedRigidbody() const { return _attached; }
    /// True while the collider takes part in physics (enabled on an active object).
    bool IsInPhysics() const { return _owner != nullptr; }
    /// World-space box around the shape.
    Aabb GetBounds() const;
    /// Point of the shape nearest to `point` (the point itself when inside).
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    /// World position of the shape's centre.
    glm::vec3 GetWorldCenter() const;
    /// World rotation of the shape.
    glm::quat GetWorldRotation() const;
    /// Half size of the shape in world units along its own axes (a sphere: its radius on every axis).
    glm::vec3 GetWorldHalfExtents() const;

    /// Physics hooks.
    void OnEnable() override;
    /// Physics hooks.
    void OnDisable() override;
    /// Tells physics the shape's object moved.
    void OnTransformChanged(Transform& transform) override;

protected:
    explicit Collider(ShapeType type);
    /// Rebuilds the Bullet shape after a size change.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct PhysicsReflection;  // declares the authored fields (PhysicsReflection.cpp)
    friend class Rigidbody;

    /// Recomputes the scaled size from the object's lossy scale; true when it changed.
    bool UpdateScaledSize();
    /// Makes a Bullet shape for the current scaled size.
    std::shared_ptr<btCollisionShape> MakeShape() const;
    /// Shape centre and rotation relative to `frame` (a body's transform), in world units.
    void PoseRelativeTo(const Transform& frame, glm::vec3& position, glm::quat& rotation) const;

    ShapeType _shapeType;
    bool _trigger = false;
    glm::vec3 _center{0.0f};
    PhysicMaterial _material;

protected:
    glm::vec3 _size{1.0f};  ///< box size, or (radius, radius, radius) for a sphere, before scaling

private:
    // Run-time state, owned by PhysicsWorld.
    PhysicsWorld* _physics = nullptr;
    Rigidbody* _attached = nullptr;
    detail::PhysicsObject* _owner = nullptr;  ///< Bullet object holding the shape, null while out of physics
    glm::vec3 _localPosition{0.0f};           ///< pose inside the owner's Bullet object
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _relPosition{0.0f};             ///< pose relative to the attached body's object at the last rebuild
    glm::quat _relRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _halfExtents{0.5f};              ///< scaled half size (sphere: radius on each axis)
    glm::vec3 _scale{1.0f};                    ///< lossy scale the size was computed for
    std::shared_ptr<btCollisionShape> _btShape;
    std::unique_ptr<btCollisionObject> _ownObject;  ///< when static or a trigger
    detail::PhysicsObject _ownRecord;
    std::vector<uint64_t> _contacts;  ///< keys of begun contact pairs this collider is in
    bool _queued = false;             ///< in the world's list of moved colliders
};

}  // namespace Engine
