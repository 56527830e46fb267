// What a collision callback receives: the other party and the contact points between the two.
#pragma once

#include <cstdint>
#include <span>
#include <glm/glm.hpp>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point where two colliders touch.
struct ContactPoint {
    glm::vec3 point{0.0f};              ///< world position (midway between the two surfaces)
    glm::vec3 normal{0.0f};             ///< unit normal pointing from the other collider towards this one
    float separation = 0.0f;            ///< distance between the surfaces, negative while they overlap
    Collider* thisCollider = nullptr;   ///< the receiving side's collider
    Collider* otherCollider = nullptr;  ///< the other side's collider
};

/// A collision as seen by one party. Valid only during the callback. Pointers to the other party are null
/// when it no longer exists (an end reported after it was destroyed); the ids stay valid for look-ups.
struct Collision {
    Collider* collider = nullptr;           ///< the other collider
    Rigidbody* rigidbody = nullptr;         ///< the other collider's body (null for a static collider)
    GameObject* gameObject = nullptr;       ///< the object carrying the other collider
    Transform* transform = nullptr;         ///< the other body's transform, else the other collider's
    Collider* thisCollider = nullptr;       ///< the receiving side's collider
    int colliderInstanceId = 0;             ///< instance id of the other collider
    int gameObjectInstanceId = 0;           ///< instance id of the object carrying the other collider
    int layer = 0;                          ///< layer of the object carrying the other collider
    glm::vec3 relativeVelocity{0.0f};       ///< other party's velocity minus this party's, before the step
    std::span<const ContactPoint> contacts; ///< contact points (empty on exit)

    /// Number of contact points.
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    /// Contact point `i` (0 <= i < ContactCount()).
    const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace Engine
