// Small value types shared by the physics components and queries.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {

/// How AddForce and friends change a body's motion.
enum class ForceMode : uint8_t {
    Force,           ///< a force in newtons, applied over the next step (scaled by mass)
    Acceleration,    ///< an acceleration applied over the next step (ignores mass)
    Impulse,         ///< an instant change of momentum
    VelocityChange,  ///< an instant change of velocity (ignores mass)
};

/// How a dynamic body is tested against others while it moves.
enum class CollisionDetectionMode : uint8_t {
    Discrete,    ///< one test per step: fast bodies may tunnel through thin ones
    Continuous,  ///< sweeps a sphere inside the body when it moves more than its own size in a step
};

/// Degrees of freedom a body may not use. Values combine as flags.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
/// Union of two constraint sets.
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
/// Intersection of two constraint sets.
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
/// True when `set` holds every flag of `flags`.
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flags) { return (set & flags) == flags; }

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : uint8_t {
    UseGlobal,  ///< follow PhysicsWorld::SetQueriesHitTriggers
    Ignore,     ///< never report triggers
    Collide,    ///< always report triggers
};

/// How two materials' values combine at a contact.
enum class PhysicMaterialCombine : uint8_t { Average, Minimum, Multiply, Maximum };

/// Surface response of a collider.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;  ///< friction while sliding
    float staticFriction = 0.6f;   ///< friction at rest (Bullet uses one coefficient: the larger of the two)
    float bounciness = 0.0f;       ///< restitution, 0 (no bounce) to 1
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;  ///< how friction combines
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;    ///< how bounciness combines
};

/// An axis-aligned box in world space.
struct Aabb {
    glm::vec3 min{0.0f};  ///< lowest corner
    glm::vec3 max{0.0f};  ///< highest corner

    /// Middle of the box.
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    /// Half the size on each axis.
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    /// Full size on each axis.
    glm::vec3 Size() const { return max - min; }
    /// True when `p` lies inside or on the box.
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
};

/// One line of the collider wireframe view, in world space.
struct DebugLine {
    glm::vec3 from{0.0f};  ///< start point
    glm::vec3 to{0.0f};    ///< end point
    glm::vec4 color{1.0f}; ///< RGBA colour (green static, blue kinematic, yellow awake, grey sleeping, magenta trigger)
};

}  // namespace Engine
