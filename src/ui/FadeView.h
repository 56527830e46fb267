// The full-screen overlay behind FadeManager: a cover fade for scene changes or a prompt that waits for a tap.
#pragma once

#include <functional>
#include <string>

#include "engine/di/Injectable.h"
#include "ui/Window.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Corvane::UI {

class FadeManager;

/// A Window covering the screen, with a button over all of it, an image and a child label.
class FadeView : public Window, public Engine::Injectable {
public:
    /// Covers, runs `onFadeOut` once fully covered, uncovers, runs `onFadeIn` once gone.
    void FadeOutIn(std::function<void()> onFadeOut, std::function<void()> onFadeIn, float alpha, float aFadeTime);
    /// Shows `text` until a tap, then fades and runs `callback`.
    void WaitForTap(std::function<void()> callback, const std::string& text, float alpha, float aFadeTime);
    /// A tap on the view: closes a prompt; ignored during a cover fade.
    void OnButtonClicked();
    /// True while it shows a tap prompt (not a cover fade).
    bool IsWaitingForTap() { return isOpen() && !_isFadeInOut; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;

private:
    void Prepare(const std::string& text, float textAlpha, float alpha, float aFadeTime);
    void OnWindowClosed();
    void OnWindowOpened();

    FadeManager* tapToContinueManager = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Button* _button = nullptr;
    std::function<void()> _fadeOutCallback;
    std::function<void()> _fadeInCallback;
    bool _isFadeInOut = false;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
