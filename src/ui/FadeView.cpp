/*
 * Drives one overlay window in two modes, told apart by `_isFadeInOut`. Both entry points store
 * their callbacks and the mode, set the look through Prepare and open the window; the opened and
 * closed events subscribed in Awake do the rest. A cover fade closes itself from the opened event,
 * while a prompt stays until the button closes it, and both end in the closed event, which runs
 * `_fadeInCallback`.
 */
#include "ui/FadeView.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/FadeManager.h"

BB_REFLECT(Corvane::UI::FadeView) { t.Base<Corvane::UI::Window>(); }

namespace Corvane::UI {

void FadeView::InjectFields(Engine::Injector& in) { in.Get(tapToContinueManager); }

void FadeView::Awake() {
    _image = GetComponent<Engine::Image>();
    _text = GetComponentInChildren<Engine::Label>(true);
    _button = GetComponent<Engine::Button>();
    if (_button) _subscriptions += _button->onClick.Subscribe([this] { OnButtonClicked(); });
    _subscriptions += OnClosed.Subscribe([this] { OnWindowClosed(); });
    _subscriptions += OnOpened.Subscribe([this] { OnWindowOpened(); });
    if (tapToContinueManager) tapToContinueManager->InitView(this);
    GetGameObject().SetAsLastSibling();
    Window::Awake();
}

void FadeView::Prepare(const std::string& text, float textAlpha, float alpha, float aFadeTime) {
    fadeTime = aFadeTime;
    if (_text) {
        _text->color.a = textAlpha;
        _text->SetText(text);
    }
    if (_image) _image->color = {0.0f, 0.0f, 0.0f, alpha};
}

void FadeView::FadeOutIn(std::function<void()> onFadeOut, std::function<void()> onFadeIn, float alpha,
                         float aFadeTime) {
    _fadeOutCallback = std::move(onFadeOut);
    _fadeInCallback = std::move(onFadeIn);
    _isFadeInOut = true;
    Prepare("", 0.0f, alpha, aFadeTime);
    Open(false, 1.0f);
}

void FadeView::WaitForTap(std::function<void()> callback, const std::string& text, float alpha, float aFadeTime) {
    _fadeInCallback = std::move(callback);
    // Drops a cover callback left by an unfinished fade, since the opened handler leaves it alone
    // in prompt mode.
    _fadeOutCallback = nullptr;
    _isFadeInOut = false;
    Prepare(text, 1.0f, alpha, aFadeTime);
    Open(false, 1.0f);
}

void FadeView::OnButtonClicked() {
    if (!_isFadeInOut) Close(false);
}

void FadeView::OnWindowOpened() {
    if (!_isFadeInOut) return;
    // Taken before running: the callback may start the next fade.
    if (auto fadeOut = std::exchange(_fadeOutCallback, nullptr)) fadeOut();
    Close(false);
}

void FadeView::OnWindowClosed() {
    // Emptied before the call, so the callback can start a new fade or prompt without its stored
    // callback being lost.
    if (auto fadeIn = std::exchange(_fadeInCallback, nullptr)) fadeIn();
}

}  // namespace Corvane::UI
