// Axis-aligned boxes for culling and picking.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine {

/// An axis-aligned box given by centre and half size.
struct Bounds {
    glm::vec3 center{0.0f};   ///< middle of the box
    glm::vec3 extents{0.0f};  ///< half the size on each axis

    /// Lowest corner.
    glm::vec3 Min() const { return center - extents; }
    /// Highest corner.
    glm::vec3 Max() const { return center + extents; }
    /// Box spanning two corners.
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    /// Grows the box to hold `p`.
    void Encapsulate(glm::vec3 p);
    /// The box around this box after `m` (exact for the transformed corners, Arvo's method).
    Bounds Transformed(const glm::mat4& m) const;
};

}  // namespace Engine
