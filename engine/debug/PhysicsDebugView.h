// Developer view of every collider as a wireframe, toggled with a key in the windowed build.
#pragma once

#include <vector>

#include "engine/core/System.h"
#include "engine/platform/Input.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class DebugLinesRenderer;
class GameObject;

/// Shows the physics world's colliders (colours: green static, blue kinematic, yellow awake, grey asleep,
/// magenta trigger) while toggled on by `toggleKey`.
class PhysicsDebugView final : public System {
public:
    /// The key that toggles the view (F3 by default).
    explicit PhysicsDebugView(KeyCode toggleKey = SDLK_F3) : _toggleKey(toggleKey) {}
    ~PhysicsDebugView() override;

    /// Draws after the game moved everything, before rendering.
    int Priority() const override { return 900; }
    /// Reads the toggle key.
    void BeginFrame(World& world) override;
    /// Refreshes the wireframe when shown.
    void AfterLateUpdate(World& world) override;
    /// True while the view is shown.
    bool IsVisible() const { return _visible; }
    /// Shows or hides the view.
    void SetVisible(bool visible) { _visible = visible; }
    /// Segments drawn in the last frame.
    size_t LineCount() const { return _lines.size(); }

private:
    KeyCode _toggleKey;
    bool _visible = false;
    std::vector<DebugLine> _lines;
    GameObject* _host = nullptr;
    DebugLinesRenderer* _renderer = nullptr;
};

}  // namespace Engine
