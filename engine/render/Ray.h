// A half-line in world space, as cameras produce for picking.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// Origin plus unit direction.
struct Ray {
    glm::vec3 origin{0.0f};                ///< start point
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  ///< unit direction

    /// Point at distance `t` along the ray.
    glm::vec3 GetPoint(float t) const { return origin + direction * t; }
};

}  // namespace Engine
