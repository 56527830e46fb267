// Internal: exact overlap tests and closest points for boxes and spheres.
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::detail {

/// An oriented box: centre, rotation (columns are its axes) and half size.
struct Obb {
    glm::vec3 center{0.0f};  ///< world centre
    glm::mat3 axes{1.0f};    ///< world axes as columns
    glm::vec3 half{0.5f};    ///< half size along the axes
};

/// Point of the box nearest to `p` (p itself when inside).
inline glm::vec3 ClosestPointOnBox(const Obb& box, const glm::vec3& p) {
    const glm::vec3 local = glm::transpose(box.axes) * (p - box.center);
    const glm::vec3 clamped = glm::clamp(local, -box.half, box.half);
    return box.center + box.axes * clamped;
}

/// True when the sphere touches the box.
inline bool SphereOverlapsBox(const glm::vec3& c, float r, const Obb& box) {
    const glm::vec3 d = ClosestPointOnBox(box, c) - c;
    return glm::dot(d, d) <= r * r;
}

/// True when the boxes touch (separating axis test over the 15 candidate axes).
inline bool BoxOverlapsBox(const Obb& a, const Obb& b) {
    const glm::mat3 R = glm::transpose(a.axes) * b.axes;  // b's axes in a's frame
    const glm::vec3 t = glm::transpose(a.axes) * (b.center - a.center);
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[j][i] = std::abs(R[j][i]) + 1e-6f;
    auto Rij = [&](int i, int j) { return R[j][i]; };
    auto Aij = [&](int i, int j) { return absR[j][i]; };
    for (int i = 0; i < 3; ++i) {
        const float ra = a.half[i];
        const float rb = b.half[0] * Aij(i, 0) + b.half[1] * Aij(i, 1) + b.half[2] * Aij(i, 2);
        if (std::abs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.half[0] * Aij(0, j) + a.half[1] * Aij(1, j) + a.half[2] * Aij(2, j);
        const float rb = b.half[j];
        const float proj = t[0] * Rij(0, j) + t[1] * Rij(1, j) + t[2] * Rij(2, j);
        if (std::abs(proj) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a.half[i1] * Aij(i2, j) + a.half[i2] * Aij(i1, j);
            const float rb = b.half[j1] * Aij(i, j2) + b.half[j2] * Aij(i, j1);
            const float proj = t[i2] * Rij(i1, j) - t[i1] * Rij(i2, j);
            if (std::abs(proj) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace Engine::detail
