// Result of a ray or sphere cast.
#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

/// Where a cast met a collider.
struct RaycastHit {
    glm::vec3 point{0.0f};           ///< world point of impact (on the surface of the hit collider)
    glm::vec3 normal{0.0f};          ///< surface normal at the impact, pointing back along the cast
    float distance = 0.0f;           ///< distance travelled from the origin to the impact
    Collider* collider = nullptr;    ///< the collider hit
    Rigidbody* rigidbody = nullptr;  ///< the hit collider's body, or null for a static collider
    Transform* transform = nullptr;  ///< the body's transform when there is one, else the collider's
};

}  // namespace Engine
