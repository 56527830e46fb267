/*
 * Expands line segments into thin quads turned toward the camera, and reports the box around the
 * segments' endpoints.
 */
#include "engine/debug/DebugLinesRenderer.h"

namespace Engine {

void DebugLinesRenderer::BuildGeometry(const ViewInfo& view, DynamicGeometry& out) {
    for (const Segment& s : segments) {
        glm::vec3 along = s.to - s.from;
        glm::vec3 mid = 0.5f * (s.from + s.to);
        glm::vec3 side = glm::cross(along, mid - view.position);
        float len = glm::length(side);
        // The cross product vanishes when the segment has no length or points along the line of
        // sight; there is then no sideways direction to divide out.
        if (len < 1e-8f) continue;
        // Width grows with distance to keep the apparent thickness steady: thickness 0.002 at
        // distance 10 gives a half width of 0.01.
        float halfWidth = 0.5f * thickness * glm::length(mid - view.position);
        side *= halfWidth / len;
        DynamicVertex a{s.from - side, s.color, {0, 0}}, b{s.from + side, s.color, {0, 1}};
        DynamicVertex c{s.to + side, s.color, {1, 1}}, d{s.to - side, s.color, {1, 0}};
        // Which way the quad winds depends on the segment's direction: emit both sides.
        out.AddQuad(a, b, c, d);
        out.AddQuad(d, c, b, a);
    }
}

Bounds DebugLinesRenderer::GetBounds() const {
    Bounds b;
    // Seeding from the first point keeps the default box out of the result; with no segments, that
    // default is returned.
    bool first = true;
    for (const Segment& s : segments)
        for (const glm::vec3& p : {s.from, s.to}) {
            if (first) {
                b = Bounds::FromMinMax(p, p);
                first = false;
            } else {
                b.Encapsulate(p);
            }
        }
    return b;
}

}  // namespace Engine
