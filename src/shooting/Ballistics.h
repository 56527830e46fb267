// Launch math shared by the cannon, its aim preview and the tests: fixed horizontal speed, exact gravity arc.
#pragma once

#include <glm/vec3.hpp>

namespace Corvane::Ballistics {

/// Horizontal distances at or below this count as "straight up": no horizontal direction.
inline constexpr float kMinHorizontalDistance = 0.00001f;

/// Velocity that carries a body from `start` to `end` under `gravity` with horizontal speed `speed`: the
/// flight lasts horizontal distance / speed whatever the height, so far targets get higher arcs. A target
/// straight above or below the start has no flight time to solve for; it gets zero velocity instead of a
/// division by zero.
glm::vec3 StartVelocity(const glm::vec3& start, const glm::vec3& end, float speed, const glm::vec3& gravity);

/// `straight` turned by `yawDegrees` about the vertical axis and tilted by `pitchDegrees` above its own
/// elevation, keeping its horizontal length.
glm::vec3 OffsetVelocity(const glm::vec3& straight, float yawDegrees, float pitchDegrees);

/// Horizontal (x, z) length of `v`.
float HorizontalLength(const glm::vec3& v);

/// Squared horizontal (x, z) distance between two points.
float HorizontalDistanceSquared(const glm::vec3& a, const glm::vec3& b);

}  // namespace Corvane::Ballistics
