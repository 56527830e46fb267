/*
 * Runs the dynamite level skip in two steps. One call shows the plunger; the press raises the
 * castle blow, announces the skip and starts a delayed call that hides the plunger and skips the
 * level. m_IsSkipping is set from the press until that call, which blocks a second press.
 */
#include "shooting/DynamiteBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenManager.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"

BB_REFLECT(Corvane::DynamiteBehaviour) {}

namespace Corvane {

void DynamiteBehaviour::InjectFields(Engine::Injector& in) {
    in.Get(m_GameManager);
    in.Get(m_LevelManager);
}

void DynamiteBehaviour::Awake() { m_DynamiteAnimator = GetComponentInChildren<Engine::Animator>(true); }

// The pending call captures this, so it must not fire after the component is destroyed.
void DynamiteBehaviour::OnDestroy() { _delay.Kill(); }

void DynamiteBehaviour::ActivateDynamite(bool active) { GetGameObject().SetActive(active); }

void DynamiteBehaviour::LaunchDynamiteBehaviour() {
    ActivateDynamite(true);
    if (m_DynamiteAnimator) m_DynamiteAnimator->SetTrigger("OnSkipClick");
}

void DynamiteBehaviour::LaunchDynamiteActivationBehaviour() {
    if (m_IsSkipping) return;
    m_IsSkipping = true;
    if (m_DynamiteAnimator) m_DynamiteAnimator->SetTrigger("OnDynamiteClick");
    m_LevelManager->OnCastleBlow.Raise();
    m_GameManager->AnnounceSkipLevel();
    // Real time: a paused or slowed game still finishes the skip it was paid for.
    _delay = Engine::TweenManager::Of(GetWorld()).DelayedCall(kActivateDelay, [this] { OnDynamiteActivateDelay(); }).SetUpdate(true);
}

void DynamiteBehaviour::OnDynamiteActivateDelay() {
    // Rebinding has to come before the object is hidden, as the check requires an active animator.
    if (m_DynamiteAnimator && m_DynamiteAnimator->IsEnabled() && m_DynamiteAnimator->GetGameObject().ActiveInHierarchy())
        m_DynamiteAnimator->Rebind();
    ActivateDynamite(false);
    // Cleared before SkipLevel, so code that runs during the skip sees the sequence as finished.
    m_IsSkipping = false;
    m_GameManager->SkipLevel();
}

}  // namespace Corvane
