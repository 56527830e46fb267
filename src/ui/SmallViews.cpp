/*
 * Runs small interface pieces that share no state with each other. The bar measures its area once
 * and then sizes the fill from that width. The colour group gathers its images once and paints
 * them together. The text pulse is an endless scale tween that the enclosing window's events
 * restart and pause.
 */
#include "ui/SmallViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/Window.h"

BB_REFLECT(Corvane::UI::FillBarBehaviour) { t.Field("fillArea", &Corvane::UI::FillBarBehaviour::fillArea); }
BB_REFLECT(Corvane::UI::SharedColorImages) {}
BB_REFLECT(Corvane::UI::BlankControl) { t.Base<Engine::Graphic>(); }
BB_REFLECT(Corvane::UI::TextTween) {}

namespace Corvane::UI {

void FillBarBehaviour::Awake() {
    _label = GetComponentInChildren<Engine::Label>(true);
    if (!fillArea) return;
    if (Engine::GameObject* first = fillArea->GetGameObject().GetChild(0))
        _fillImage = first->GetComponent<Engine::RectTransform>();
    _width = fillArea->Size().x;
    // Takes the starting fraction from the authored layout: a fill 50 wide in an area 200 wide
    // gives 0.25.
    if (_fillImage && _width > 0.0f) fillAmount = _fillImage->Size().x / _width;
}

void FillBarBehaviour::SetFill(float fill) {
    fillAmount = fill;
    if (_fillImage) _fillImage->SetSizeWithCurrentAnchors(0, _width * fill);
}

void FillBarBehaviour::SetLabel(const std::string& text) {
    if (_label) _label->SetText(text);
}

void SharedColorImages::Collect() {
    // The flag, not an empty list, marks the search as done, so an object without images is
    // searched once too. Images added below later are not picked up.
    if (_initialized) return;
    _initialized = true;
    GetGameObject().GetComponentsInChildren(_images, true);
}

glm::vec4 SharedColorImages::color() {
    Collect();
    return _images.empty() ? glm::vec4(1.0f) : _images.front()->color;
}

void SharedColorImages::SetColor(const glm::vec4& value) {
    Collect();
    for (Engine::Image* image : _images) image->color = value;
}

void TextTween::Awake() {
    Window* window = GetComponentInParent<Window>(true);
    _tween = Engine::Tweens::Scale(Engine::TweenManager::Of(GetWorld()), GetTransform(), 1.25f, 0.5f)
                 .SetLoops(-1, Engine::LoopType::Yoyo)
                 .SetAutoKill(false);
    // Without a window above it the text keeps pulsing until it is destroyed.
    if (!window) return;
    if (!window->isOpen()) _tween.Pause();
    _subscriptions += window->OnOpening.Subscribe([this] { _tween.Restart(); });
    _subscriptions += window->OnClosed.Subscribe([this] { _tween.Pause(); });
}

void TextTween::OnDestroy() {
    _subscriptions.Clear();
    _tween.Kill();
}

}  // namespace Corvane::UI
