/*
 * Turns the line's positions into ribbon points with width, colour and u, then lets BuildRibbon
 * make the camera-facing triangles. Points does the shared work for drawing and bounds, so both
 * see the same world-space line. It runs anew on each call, so changed positions or transforms
 * need no notification.
 */
#include "engine/render/LineRenderer.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Ribbon.h"

namespace Engine {

std::vector<RibbonPoint> LineRenderer::Points() const {
    std::vector<glm::vec3> world = positions;
    if (!useWorldSpace)
        for (glm::vec3& p : world) p = GetTransform().TransformPoint(p);
    // The closing point repeats the first position but lies at the end of the line, so it takes
    // the end width and colour. Two points are not closed, as that would only retrace the segment.
    if (loop && world.size() > 2) world.push_back(world.front());
    float total = 0.0f;
    for (size_t i = 1; i < world.size(); ++i) total += glm::length(world[i] - world[i - 1]);
    std::vector<RibbonPoint> out;
    out.reserve(world.size());
    float along = 0.0f;
    for (size_t i = 0; i < world.size(); ++i) {
        if (i > 0) along += glm::length(world[i] - world[i - 1]);
        // t is the fraction of length, not of point count: points at x = 0, 1 and 4 get t = 0,
        // 0.25 and 1, and in Tile mode u = 0, 1 and 4 before scaling. If all points coincide, t
        // stays 0 and nothing is divided by zero.
        const float t = total > 0.0f ? along / total : 0.0f;
        const float u = (textureMode == LineTextureMode::Tile ? along : t) * textureScale.x + textureOffset.x;
        out.push_back({world[i], startWidth + (endWidth - startWidth) * t, startColor + (endColor - startColor) * t, u});
    }
    return out;
}

void LineRenderer::BuildGeometry(const ViewInfo& view, DynamicGeometry& out) {
    // The output may already hold vertices, so only those added from here on get the v scale and
    // offset; u was already scaled in Points.
    const size_t first = out.vertices.size();
    BuildRibbon(Points(), view, out);
    for (size_t i = first; i < out.vertices.size(); ++i)
        out.vertices[i].uv.y = out.vertices[i].uv.y * textureScale.y + textureOffset.y;
}

Bounds LineRenderer::GetBounds() const { return RibbonBounds(Points()); }

}  // namespace Engine
