// Internal: what every Bullet collision object we create points back to (its user pointer).
#pragma once

#include <cstdint>
#include <vector>

class btCollisionObject;

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

namespace detail {

/// How a Bullet object moves, for pair filtering and contact reports.
enum class Motion : uint8_t { Static, Kinematic, Dynamic };

/// Back-link from a Bullet collision object to the components it stands for.
struct PhysicsObject {
    /// What the Bullet object is: a body, a static collider, or a trigger (static or riding on a body).
    enum class Kind : uint8_t { Body, Static, Trigger };
    Kind kind = Kind::Static;            ///< what this object is
    bool noColliders = false;            ///< a body whose solid colliders are all off: collides with nothing
    Rigidbody* body = nullptr;           ///< Body: the owner; Trigger: the body it rides on (or null)
    Collider* single = nullptr;          ///< the only collider (static, trigger, or a body's direct shape)
    std::vector<Collider*> children;     ///< a body's compound children, by child index
    GameObject* gameObject = nullptr;    ///< object whose layer filters the pair
    btCollisionObject* object = nullptr; ///< the Bullet object

    /// Collider of compound child `index` (or the single one).
    Collider* ColliderAt(int index) const {
        if (children.empty()) return single;
        return index >= 0 && index < static_cast<int>(children.size()) ? children[static_cast<size_t>(index)] : nullptr;
    }
};

}  // namespace detail
}  // namespace Engine
