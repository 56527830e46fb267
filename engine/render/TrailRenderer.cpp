/*
 * Records where an object has been and rebuilds the ribbon from those points whenever geometry or
 * bounds are requested. LateUpdate keeps the points in order of age and advances the clock that
 * Points uses to fade them.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Ribbon.h"

namespace Engine {

void TrailRenderer::OnEnable() {
    DynamicRenderer::OnEnable();
    _now = GetWorld().GetTime().time;
}

void TrailRenderer::LateUpdate() {
    _now = GetWorld().GetTime().time;
    // Runs before the emitting check so that a stopped trail still fades out.
    std::erase_if(_points, [&](const Point& p) { return _now - p.birth > time; });
    if (!emitting) return;
    const glm::vec3 head = GetTransform().GetPosition();
    if (_points.empty() || glm::length(head - _points.back().position) >= minVertexDistance)
        _points.push_back({head, _now});
}

std::vector<RibbonPoint> TrailRenderer::Points() const {
    std::vector<RibbonPoint> out;
    out.reserve(_points.size() + 1);
    // Head first so u and the fade run from the object backwards.
    auto add = [&](glm::vec3 p, double birth) {
        // With time 0.5, a point born 0.2 seconds ago has age 0.4, so the default width there is
        // 0.18.
        const float age = time > 0.0f ? std::clamp(static_cast<float>((_now - birth) / time), 0.0f, 1.0f) : 1.0f;
        out.push_back({p, startWidth + (endWidth - startWidth) * age, startColor + (endColor - startColor) * age, age});
    };
    if (emitting && !_points.empty()) {
        const glm::vec3 head = GetTransform().GetPosition();
        // Joins the ribbon to the object between recorded points.
        if (glm::length(head - _points.back().position) > 1e-4f) add(head, _now);
    }
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) add(it->position, it->birth);
    return out;
}

void TrailRenderer::BuildGeometry(const ViewInfo& view, DynamicGeometry& out) { BuildRibbon(Points(), view, out); }

Bounds TrailRenderer::GetBounds() const { return RibbonBounds(Points()); }

}  // namespace Engine
