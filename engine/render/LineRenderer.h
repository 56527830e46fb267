// Lines through authored or computed points (aim trajectories, lasers), with scrolling and tiling textures.
#pragma once

#include <vector>

#include "engine/render/DynamicRenderer.h"

namespace Engine {

/// How a line's texture runs along it.
enum class LineTextureMode { Stretch, Tile };

/// A camera-facing line strip.
class LineRenderer : public DynamicRenderer {
public:
    /// Points of the line.
    std::vector<glm::vec3> positions;
    /// Points are in world space (else in the object's local space).
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    /// Width at the first point.
    float startWidth = 0.1f;
    /// Width at the last point.
    float endWidth = 0.1f;
    /// Colour at the first point.
    glm::vec4 startColor{1.0f};
    /// Colour at the last point.
    glm::vec4 endColor{1.0f};
    /// Stretch: u runs 0..1 over the line; Tile: u grows by one per world unit.
    LineTextureMode textureMode = LineTextureMode::Stretch;
    /// Multiplies u (and v) before the offset: repeats of the texture.
    glm::vec2 textureScale{1.0f};
    /// Added to u and v after scaling: scroll the texture by animating this.
    glm::vec2 textureOffset{0.0f};

    /// Replaces all points.
    void SetPositions(const std::vector<glm::vec3>& points) { positions = points; }
    /// Number of points.
    int PositionCount() const { return static_cast<int>(positions.size()); }

    /// Appends this renderer's camera-facing geometry.
    void BuildGeometry(const ViewInfo& view, DynamicGeometry& out) override;
    /// World bounds of the drawn geometry.
    Bounds GetBounds() const override;
    /// True when there is nothing to draw.
    bool IsEmpty() const override { return positions.size() < 2; }

private:
    std::vector<struct RibbonPoint> Points() const;
};

}  // namespace Engine
