// Keeps an interface laid out for a reference resolution the same on every screen by scaling its canvas.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Canvas;

/// How the canvas scale is chosen.
enum class ScaleMode {
    ConstantPixelSize,   ///< `scaleFactor` as authored
    ScaleWithScreenSize, ///< the reference resolution mapped onto the screen
};

/// Sits next to a root Canvas and sets its scale factor every layout pass.
class CanvasScaler : public Component {
public:
    /// How the scale is chosen.
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// The resolution the interface is authored for (portrait phone).
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    /// 0 matches the screen width, 1 the height; in between blends them logarithmically.
    float matchWidthOrHeight = 0.0f;
    /// Scale in ConstantPixelSize mode.
    float scaleFactor = 1.0f;

    /// The scale for a screen of `screen` pixels.
    float ComputeScale(glm::vec2 screen) const;
    /// Sets `canvas.scaleFactor` for its target size.
    void Apply(Canvas& canvas) const;
};

}  // namespace Engine
