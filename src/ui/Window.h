// A panel of the interface: a canvas group that fades in and out and reports each phase as an event.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Corvane::UI {

/// Base of every panel. A window is open exactly while its canvas group blocks touches; alpha only follows.
/// Requests that do not change the open flag are ignored, so each event fires once per real transition.
class Window : public Engine::Component {
public:
    /// Seconds of a fade.
    float fadeTime = 0.3f;

    /// An opening was requested (input is already blocked).
    Engine::Event<> OnPreOpen;
    /// The fade in began.
    Engine::Event<> OnOpening;
    /// Fully open.
    Engine::Event<> OnOpened;
    /// The fade out began.
    Engine::Event<> OnClosing;
    /// Fully closed.
    Engine::Event<> OnClosed;

    /// True while the canvas group blocks touches.
    bool isOpen();
    /// Opens to `alpha`, at once or over fadeTime; nothing when already open.
    void Open(bool instantly = false, float alpha = 1.0f);
    /// Closes, at once or over fadeTime; nothing when already closed.
    void Close(bool instantly = false);
    /// End of a fade: OnOpened when open by then, OnClosed otherwise.
    void OnTweenComplete();
    /// The canvas group faded by this window.
    Engine::CanvasGroup* GetCanvasGroup();

    /// Creation step: takes the canvas group and builds the reusable fade.
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildTween();

    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Tween _openTween;
};

}  // namespace Corvane::UI
