#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

BB_ENUM(Engine::ScaleMode, ConstantPixelSize, ScaleWithScreenSize);

BB_REFLECT(Engine::CanvasScaler) {
    t.Field("uiScaleMode", &Engine::CanvasScaler::uiScaleMode);
    t.Field("referenceResolution", &Engine::CanvasScaler::referenceResolution);
    t.Field("matchWidthOrHeight", &Engine::CanvasScaler::matchWidthOrHeight);
    t.Field("scaleFactor", &Engine::CanvasScaler::scaleFactor);
}

namespace Engine {

float CanvasScaler::ComputeScale(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // Blending in log space makes a screen twice as wide and half as tall come out at scale 1 with match 0.5.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(w + (h - w) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

void CanvasScaler::Apply(Canvas& canvas) const {
    if (canvas.EffectiveMode() == RenderMode::WorldSpace) return;
    glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    if (canvas.EffectiveMode() == RenderMode::ScreenSpaceCamera) {
        const glm::vec4 r = canvas.worldCamera->PixelRect();
        screen = {r.z, r.w};
    }
    canvas.scaleFactor = ComputeScale(screen);
}

}  // namespace Engine
