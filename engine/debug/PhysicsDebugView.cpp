/*
 * Gathers collider lines after late update while the view is on and copies them to a renderer on
 * its own host object.
 */
#include "engine/debug/PhysicsDebugView.h"

#include "engine/core/World.h"
#include "engine/debug/DebugLinesRenderer.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

PhysicsDebugView::~PhysicsDebugView() = default;

void PhysicsDebugView::BeginFrame(World&) {
    if (Input::GetKeyDown(_toggleKey)) _visible = !_visible;
}

void PhysicsDebugView::AfterLateUpdate(World& world) {
    _lines.clear();
    if (_visible) PhysicsWorld::Of(world).CollectDebugLines(_lines);
    if (!_host || !_host->IsAlive()) {
        // No host object is created until there is something to draw.
        if (_lines.empty()) return;
        _host = &world.CreateGameObject("PhysicsDebugView");
        _renderer = &_host->AddComponent<DebugLinesRenderer>();
    }
    _renderer->segments.clear();
    for (const DebugLine& l : _lines) _renderer->segments.push_back({l.from, l.to, l.color});
    // An empty list, as when hidden, deactivates the host.
    _host->SetActive(!_lines.empty());
}

}  // namespace Engine
