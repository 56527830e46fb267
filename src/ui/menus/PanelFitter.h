// Keeps a panel as tall as the rows it shows, so a row hidden on this device (no haptics, no sounds) leaves no
// gap in the panel.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class GridLayout;
}

namespace Corvane::UI {

/// Sets its rectangle's height to `margin` plus the height the grid `rows` needs for its shown rows.
class PanelFitter : public Engine::Component {
public:
    /// Authored: the grid of rows inside the panel.
    Engine::GridLayout* rows = nullptr;
    /// Authored: canvas units of the panel outside the rows (title, footer line, borders).
    float margin = 0.0f;

    /// Applies the height now.
    void Fit();
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace Corvane::UI
