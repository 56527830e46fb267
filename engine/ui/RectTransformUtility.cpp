/*
 * Maps between screen pixels, world points and a rectangle's local space. The screen-to-rectangle
 * calls build on each other: a view ray is cut with the rectangle's plane, the hit is taken into
 * local space, and that point is tested against GetRect().
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, glm::vec3 world) {
    if (!camera) return {world.x, world.y};
    return glm::vec2(camera->WorldToScreenPoint(world));
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform& rect, glm::vec2 screen,
                                                              const Camera* camera, glm::vec3& world) {
    // Applies pending layout changes, so the plane is taken from the current position.
    rect.ForceUpdate();
    const Transform& t = rect.GetTransform();
    const glm::vec3 origin = t.GetPosition();
    const glm::vec3 normal = t.Forward();
    glm::vec3 rayOrigin, rayDir;
    if (!camera) {
        // Overlay space: the screen is the world z = 0 plane, viewed straight on.
        rayOrigin = {screen.x, screen.y, -1000.0f};
        rayDir = {0, 0, 1};
    } else {
        const Ray r = camera->ScreenPointToRay(screen);
        rayOrigin = r.origin;
        rayDir = r.direction;
    }
    const float denom = glm::dot(rayDir, normal);
    // A ray parallel to the plane has no single hit point, and dividing by a value this small
    // would blow up.
    if (std::abs(denom) < 1e-7f) return false;
    const float d = glm::dot(origin - rayOrigin, normal) / denom;
    // Rejects planes behind the camera. Overlay rays start at an arbitrary z of -1000, so a
    // negative distance there still gives a valid point.
    if (camera && d < 0.0f) return false;
    world = rayOrigin + rayDir * d;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, glm::vec2 screen,
                                                              const Camera* camera, glm::vec2& local) {
    glm::vec3 world;
    // On failure `local` is left unwritten, so callers must check the result before using it.
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = glm::vec2(rect.GetTransform().InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, glm::vec2 screen, const Camera* camera) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.GetRect().Contains(local);
}

}  // namespace Engine
