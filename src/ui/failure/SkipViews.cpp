/*
 * Opens the skip overlay when the menu enters the skip state and passes the plunger's press on to
 * the dynamite. Other menu states and the level end close it. The decline control works on its
 * own, hiding its canvas group at once and restoring it through a delayed call.
 */
#include "ui/failure/SkipViews.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameManager.h"
#include "shooting/DynamiteBehaviour.h"

BB_REFLECT(Corvane::UI::SkipView) {
    t.Base<Corvane::UI::Window>();
    t.Field("plunger", &Corvane::UI::SkipView::plunger).Field("dynamite", &Corvane::UI::SkipView::dynamite);
}
BB_REFLECT(Corvane::UI::NoThanksButton) { t.Field("m_ActivationDelay", &Corvane::UI::NoThanksButton::m_ActivationDelay); }

namespace Corvane::UI {

void SkipView::InjectFields(Engine::Injector& in) { in.Get(m_GameManager); }

void SkipView::Awake() {
    Window::Awake();
    if (plunger && dynamite)
        _subscriptions += plunger->onClick.Subscribe([this] { dynamite->LaunchDynamiteActivationBehaviour(); });
    // Every menu state except SkipVideo closes the overlay, so whichever state follows the skip
    // needs no extra call.
    _subscriptions += m_GameManager->OnMenuStateChanged.Subscribe([this](MenuState, MenuState next) {
        if (next == MenuState::SkipVideo)
            Open(false, 1.0f);
        else
            Close(false);
    });
    _subscriptions += m_GameManager->OnLevelEnded.Subscribe([this](int, int, bool) { Close(false); });
}

void SkipView::OnDestroy() {
    _subscriptions.Clear();
    Window::OnDestroy();
}

void NoThanksButton::Awake() { m_CanvasGroup = GetComponent<Engine::CanvasGroup>(); }

void NoThanksButton::LaunchDelayActivation() {
    if (!m_CanvasGroup) return;
    // Hidden means untappable too: an invisible control must not take the tap meant for what it covers.
    m_CanvasGroup->alpha = 0.0f;
    m_CanvasGroup->interactable = false;
    // Opacity and input return in the same call, so the control cannot be visible yet dead to
    // taps.
    Invoke("Activate", m_ActivationDelay, [this] {
        m_CanvasGroup->alpha = 1.0f;
        m_CanvasGroup->interactable = true;
    });
}

}  // namespace Corvane::UI
