// Shortcuts that tween a transform's position, scale or rotation.
#pragma once

#include <glm/glm.hpp>

#include "engine/tween/TweenManager.h"

namespace Engine {

class Transform;

/// One axis of a vector.
enum class Axis : uint8_t { X, Y, Z };

/// Each shortcut targets the transform (so TweenManager::Kill(&transform) stops it) and is linked to its
/// object (the tween dies with the object). Start values are read when the tween first plays.
namespace Tweens {

/// World position to `end`.
Tween Move(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration);
/// Local position to `end`.
Tween LocalMove(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration);
/// One coordinate of the local position to `end` (the others are left to other tweens or code).
Tween LocalMoveAxis(TweenManager& tweens, Transform& transform, Axis axis, float end, float duration);
/// Local scale to `end`.
Tween Scale(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration);
/// Local scale to `end` on every axis.
Tween Scale(TweenManager& tweens, Transform& transform, float end, float duration);
/// One axis of the local scale to `end`.
Tween ScaleAxis(TweenManager& tweens, Transform& transform, Axis axis, float end, float duration);
/// World rotation to Euler degrees `end`.
Tween Rotate(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration,
             RotateMode mode = RotateMode::Fast);
/// Local rotation to Euler degrees `end`.
Tween LocalRotate(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration,
                  RotateMode mode = RotateMode::Fast);

}  // namespace Tweens
}  // namespace Engine
