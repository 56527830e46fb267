// Small reusable interface pieces: a fill bar, a colour shared by many images, an invisible touch catcher,
// and a text that pulses while its window is open.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
}  // namespace Engine

namespace Corvane::UI {

class Window;

/// A bar whose first child of `fillArea` is stretched to a fraction of the area's width.
class FillBarBehaviour : public Engine::Component {
public:
    /// The area the fill spans.
    Engine::RectTransform* fillArea = nullptr;
    /// The last fraction set (not clamped).
    float fillAmount = 0.0f;

    /// Sets the fill's width to `fill` times the area's width.
    void SetFill(float fill);
    /// Sets the bar's text.
    void SetLabel(const std::string& text);

    void Awake() override;

private:
    Engine::RectTransform* _fillImage = nullptr;
    Engine::Label* _label = nullptr;
    float _width = 0.0f;
};

/// One colour for every image below it.
class SharedColorImages : public Engine::Component {
public:
    /// The first image's colour (opaque white without images).
    glm::vec4 color();
    /// Colours every image.
    void SetColor(const glm::vec4& value);

    void Awake() override { Collect(); }

private:
    void Collect();
    bool _initialized = false;
    std::vector<Engine::Image*> _images;
};

/// Draws nothing and still receives touches inside its rectangle.
class BlankControl : public Engine::Graphic {
public:
    void PopulateMesh(Engine::UIMesh&, const Engine::Rect&, float) override {}
    bool HitTest(glm::vec2 localPoint) const override { return Engine::Graphic::HitTest(localPoint); }
};

/// Pulses its object's scale while the window above it is open.
class TextTween : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Tween _tween;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
