// Draws many thin line segments (collider wireframes) as camera-facing quads in one dynamic batch.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DynamicRenderer.h"

namespace Engine {

/// A batch of coloured segments that keep about the same on-screen thickness at any distance.
class DebugLinesRenderer : public DynamicRenderer {
public:
    /// One segment in world space.
    struct Segment {
        glm::vec3 from;
        glm::vec3 to;
        glm::vec4 color;
    };
    /// Segments drawn this frame (replace them every frame).
    std::vector<Segment> segments;
    /// Thickness as a fraction of the distance to the camera.
    float thickness = 0.0025f;

    /// Appends two camera-facing triangles per segment.
    void BuildGeometry(const ViewInfo& view, DynamicGeometry& out) override;
    /// Bounds of every segment.
    Bounds GetBounds() const override;
    /// True when there is no segment.
    bool IsEmpty() const override { return segments.empty(); }
};

}  // namespace Engine
