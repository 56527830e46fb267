// Camera-facing strips through a list of points: the shared geometry of lines and trails.
#pragma once

#include <vector>

#include "engine/render/DynamicRenderer.h"

namespace Engine {

/// One point of a strip.
struct RibbonPoint {
    glm::vec3 position;  ///< world position
    float width;         ///< full width at this point
    glm::vec4 color;     ///< colour at this point
    float u;             ///< texture coordinate along the strip
};

/// Appends a strip that turns to face the camera along its length (joins are averaged, so corners stay closed).
void BuildRibbon(const std::vector<RibbonPoint>& points, const ViewInfo& view, DynamicGeometry& out);
/// Bounds of the strip's points grown by the widest half-width.
Bounds RibbonBounds(const std::vector<RibbonPoint>& points);

}  // namespace Engine
