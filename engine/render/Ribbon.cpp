/*
 * Builds camera-facing strips for lines and trails, two vertices per point and two triangles per
 * segment, appended to shared geometry. Bounds are computed without a view.
 */
#include "engine/render/Ribbon.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Engine {

void BuildRibbon(const std::vector<RibbonPoint>& points, const ViewInfo& view, DynamicGeometry& out) {
    if (points.size() < 2) return;
    const uint32_t base = static_cast<uint32_t>(out.vertices.size());
    const size_t n = points.size();
    glm::vec3 lastSide = view.up;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 prev = points[i > 0 ? i - 1 : i].position, next = points[i + 1 < n ? i + 1 : i].position;
        glm::vec3 tangent = next - prev;
        // Coincident neighbours give no direction, and normalising a zero vector would produce
        // NaNs.
        if (glm::dot(tangent, tangent) < 1e-12f) tangent = view.right;
        glm::vec3 side = glm::cross(glm::normalize(tangent), points[i].position - view.position);
        const float len = glm::length(side);
        // The cross product vanishes where the strip points straight at the camera, so the
        // previous side is reused, or view.up at the start.
        side = len > 1e-6f ? side / len : lastSide;
        lastSide = side;
        const glm::vec3 h = side * (points[i].width * 0.5f);
        out.vertices.push_back({points[i].position - h, points[i].color, {points[i].u, 0.0f}});
        out.vertices.push_back({points[i].position + h, points[i].color, {points[i].u, 1.0f}});
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        // With base 4 and i = 1, a is 6, giving triangles 6,7,9 and 6,9,8.
        const uint32_t a = base + i * 2;
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

Bounds RibbonBounds(const std::vector<RibbonPoint>& points) {
    if (points.empty()) return {};
    glm::vec3 lo = points[0].position, hi = lo;
    float w = 0.0f;
    for (const RibbonPoint& p : points) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
        w = std::max(w, p.width * 0.5f);
    }
    return Bounds::FromMinMax(lo - glm::vec3(w), hi + glm::vec3(w));
}

}  // namespace Engine
