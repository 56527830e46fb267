// Conversions between screen pixels, an element's local rectangle space and a canvas's world space.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Camera;
class RectTransform;

/// Screen/canvas conversions. `camera` is the canvas's event camera: nullptr for overlay canvases, whose world
/// space is screen pixels.
struct RectTransformUtility {
    /// World point to screen pixels (bottom-left origin).
    static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world);
    /// Screen point to the world point on the rectangle's plane; false when the view ray misses the plane.
    static bool ScreenPointToWorldPointInRectangle(RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                                   glm::vec3& world);
    /// Screen point to the rectangle's local space (pivot origin); false when the view ray misses the plane.
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, glm::vec2 screen, const Camera* camera,
                                                   glm::vec2& local);
    /// True when the screen point falls inside the rectangle.
    static bool RectangleContainsScreenPoint(RectTransform& rect, glm::vec2 screen, const Camera* camera);
};

}  // namespace Engine
