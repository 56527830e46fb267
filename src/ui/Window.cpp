/*
 * Keeps a window's open flag in its canvas group and lets alpha follow through one reusable tween.
 * Open and Close flip the flag first, then either set alpha at once and raise both phase events,
 * or start the fade and leave the final event to its completion.
 */
#include "ui/Window.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

BB_REFLECT(Corvane::UI::Window) { t.Field("fadeTime", &Corvane::UI::Window::fadeTime); }

namespace Corvane::UI {

Engine::CanvasGroup* Window::GetCanvasGroup() {
    if (!_canvasGroup) {
        _canvasGroup = GetComponent<Engine::CanvasGroup>();
        if (!_canvasGroup) _canvasGroup = &GetGameObject().AddComponent<Engine::CanvasGroup>();
    }
    return _canvasGroup;
}

bool Window::isOpen() { return GetCanvasGroup()->blocksRaycasts; }

void Window::Awake() { BuildTween(); }

void Window::BuildTween() {
    // Open and Close call this too, so a window can be used before its Awake; an existing tween is
    // kept.
    if (_openTween.IsActive()) return;
    Engine::CanvasGroup* group = GetCanvasGroup();
    _openTween = Engine::TweenManager::Of(GetWorld())
                     .To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, fadeTime)
                     .SetAutoKill(false)
                     .SetTarget(this)
                     .SetLink(*this)
                     .OnComplete([this] { OnTweenComplete(); })
                     .Pause();
}

void Window::OnDestroy() { _openTween.Kill(); }

void Window::Open(bool instantly, float alpha) {
    Engine::CanvasGroup* group = GetCanvasGroup();
    if (group->blocksRaycasts) return;
    group->blocksRaycasts = true;
    group->interactable = true;
    OnPreOpen.Raise();
    if (instantly) {
        // Stops a fade still running, which would otherwise overwrite the alpha set next.
        _openTween.Pause();
        group->alpha = alpha;
        OnOpening.Raise();
        OnOpened.Raise();
        return;
    }
    BuildTween();
    // Fades from the current alpha: reopening a window that has faded down to 0.4 continues from
    // 0.4.
    _openTween.ChangeValues(group->alpha, alpha, fadeTime).Restart(false);
    OnOpening.Raise();
}

void Window::Close(bool instantly) {
    Engine::CanvasGroup* group = GetCanvasGroup();
    if (!group->blocksRaycasts) return;
    group->blocksRaycasts = false;
    group->interactable = false;
    if (instantly) {
        _openTween.Pause();
        group->alpha = 0.0f;
        OnClosing.Raise();
        OnClosed.Raise();
        return;
    }
    BuildTween();
    _openTween.ChangeValues(group->alpha, 0.0f, fadeTime).Restart(false);
    OnClosing.Raise();
}

// One callback serves both directions, so the open flag, already set when the fade began, tells
// which one ended.
void Window::OnTweenComplete() {
    if (isOpen())
        OnOpened.Raise();
    else
        OnClosed.Raise();
}

}  // namespace Corvane::UI
