/*
 * Splits a launch velocity into a horizontal part of fixed length and a vertical part derived from
 * it, with +Y up, only gravity.y in use and no state kept between calls.
 */
#include "shooting/Ballistics.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Corvane::Ballistics {

glm::vec3 StartVelocity(const glm::vec3& start, const glm::vec3& end, float speed, const glm::vec3& gravity) {
    const glm::vec3 delta = end - start;
    const float d = HorizontalLength(delta);
    if (d <= kMinHorizontalDistance || speed <= 0.0f) return glm::vec3(0.0f);
    const float t = d / speed;
    // Solves y = v * t + g * t² / 2 for v: a target 20 away on the same height at speed 10 gives t
    // = 2, and gravity -9.8 then needs v = 9.8.
    const float vertical = delta.y / t - 0.5f * gravity.y * t;
    return {speed * delta.x / d, vertical, speed * delta.z / d};
}

glm::vec3 OffsetVelocity(const glm::vec3& straight, float yawDegrees, float pitchDegrees) {
    const float yaw = glm::radians(yawDegrees);
    // Rotation about +Y in a left-handed, Y-up frame: +yaw turns +Z toward +X.
    const float c = std::cos(yaw), s = std::sin(yaw);
    const glm::vec3 flat(straight.x * c + straight.z * s, 0.0f, -straight.x * s + straight.z * c);
    const float h = HorizontalLength(straight);
    const float elevation = std::atan2(straight.y, h);
    // A 45 degree shot with h = 10, pitched by 5, rises at 10 * tan(50°), about 11.9.
    return {flat.x, h * std::tan(glm::radians(pitchDegrees) + elevation), flat.z};
}

float HorizontalLength(const glm::vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

float HorizontalDistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace Corvane::Ballistics
