/*
 * Turns a sprite into one quad, using the view's axes when billboarded and the object's otherwise.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

void SpriteRenderer::BuildGeometry(const ViewInfo& view, DynamicGeometry& out) {
    const Transform& t = GetTransform();
    const glm::vec3 scale = t.GetLossyScale();
    const glm::vec3 right = (billboard ? view.right : t.Right()) * size.x * scale.x;
    const glm::vec3 up = (billboard ? view.up : t.Up()) * size.y * scale.y;
    // Steps back from the object's position to the quad's corner: pivot (0.5, 0.5) moves half a
    // width and half a height.
    const glm::vec3 origin = t.GetPosition() - right * pivot.x - up * pivot.y;
    float u0 = uvRect.x, u1 = uvRect.x + uvRect.z, v0 = uvRect.y, v1 = uvRect.y + uvRect.w;
    // Swapping coordinates mirrors the image without touching vertex order, so the winding stays
    // the same.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    out.AddQuad({origin, color, {u0, v0}}, {origin + up, color, {u0, v1}}, {origin + up + right, color, {u1, v1}},
                {origin + right, color, {u1, v0}});
}

Bounds SpriteRenderer::GetBounds() const {
    const glm::vec3 scale = GetTransform().GetLossyScale();
    const float r = std::max(size.x * std::abs(scale.x), size.y * std::abs(scale.y));
    return {GetTransform().GetPosition(), glm::vec3(r)};
}

}  // namespace Engine
