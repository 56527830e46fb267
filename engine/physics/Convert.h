// Internal: conversions between glm and Bullet math types.
#pragma once

#include <LinearMath/btTransform.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::detail {

/// glm vector to Bullet.
inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
/// Bullet vector to glm.
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
/// glm quaternion to Bullet.
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
/// Bullet quaternion to glm.
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
/// Position and rotation to a Bullet transform.
inline btTransform ToBt(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace Engine::detail
