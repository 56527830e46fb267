// A fading ribbon left behind a moving object (cannonballs, debris).
#pragma once

#include <vector>

#include "engine/render/DynamicRenderer.h"

namespace Engine {

/// Records its object's positions while emitting and draws them as a strip that thins and fades with age.
class TrailRenderer : public DynamicRenderer {
public:
    /// Seconds a point lives.
    float time = 0.5f;
    /// Width at the head.
    float startWidth = 0.3f;
    /// Width at the tail.
    float endWidth = 0.0f;
    /// Colour at the head.
    glm::vec4 startColor{1.0f};
    /// Colour at the tail.
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// New points are added only after moving this far.
    float minVertexDistance = 0.1f;
    /// Whether new points are recorded (old ones still age out).
    bool emitting = true;

    /// Removes every point (use when a pooled object jumps to a new place).
    void Clear() { _points.clear(); }
    /// Number of recorded points.
    int PositionCount() const { return static_cast<int>(_points.size()); }

    /// Records the object's new position and drops expired points.
    void LateUpdate() override;
    /// Registers with the renderer and restarts the trail clock.
    void OnEnable() override;
    /// Appends this renderer's camera-facing geometry.
    void BuildGeometry(const ViewInfo& view, DynamicGeometry& out) override;
    /// World bounds of the drawn geometry.
    Bounds GetBounds() const override;
    /// True when there is nothing to draw.
    bool IsEmpty() const override { return _points.empty(); }

private:
    struct Point {
        glm::vec3 position;
        double birth;
    };
    std::vector<struct RibbonPoint> Points() const;
    std::vector<Point> _points;
    double _now = 0.0;
};

}  // namespace Engine
