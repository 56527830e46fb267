/*
 * Swaps the idle-coin offer with the tap-to-start prompt and passes the claim on to PerksManager.
 * Inject hooks up the button and the coins-ready event; that event, or an amount already waiting,
 * leads to OnIdleCoinsReady, which fills in the text and shows the panel. A click claims first and
 * then swaps the two back.
 */
#include "progression/ClaimIdleCoinsView.h"

#include "boosters/PerksManager.h"
#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "progression/Price.h"

BB_REFLECT(Corvane::ClaimIdleCoinsView) {
    t.Field("contentText", &Corvane::ClaimIdleCoinsView::contentText);
    t.Field("claimButton", &Corvane::ClaimIdleCoinsView::claimButton);
    t.Field("tapToStart", &Corvane::ClaimIdleCoinsView::tapToStart);
}

namespace Corvane {

void ClaimIdleCoinsView::InjectFields(Engine::Injector& in) {
    in.Get(perksManager);
    in.Get(localizationManager);
}

void ClaimIdleCoinsView::Inject() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (claimButton) _subscriptions += claimButton->onClick.Subscribe([this] { OnClaimButtonClicked(); });
    _subscriptions += perksManager->OnIdleCoinsReady.Subscribe([this](int coins) { OnIdleCoinsReady(coins); });
    // Coins that became ready before this view subscribed raise no further event here, so a
    // waiting amount is shown directly.
    if (perksManager->coinsToClaim() > 0) OnIdleCoinsReady(perksManager->coinsToClaim());
}

void ClaimIdleCoinsView::OnIdleCoinsReady(int coinsCount) {
    if (contentText)
        contentText->SetText(FormatCoinText(localizationManager->GetLocalizedText(CLAIM_IDLE_COINS_LOCKEY), coinsCount));
    SetActive(true);
}

void ClaimIdleCoinsView::SetActive(bool isActive) {
    if (_canvasGroup) {
        _canvasGroup->alpha = isActive ? 1.0f : 0.0f;
        // Alpha alone would leave an invisible group still catching touches, so both input flags
        // follow it.
        _canvasGroup->interactable = _canvasGroup->blocksRaycasts = isActive;
    }
    if (tapToStart) {
        tapToStart->alpha = isActive ? 0.0f : 1.0f;
        tapToStart->interactable = tapToStart->blocksRaycasts = !isActive;
    }
}

void ClaimIdleCoinsView::OnClaimButtonClicked() {
    perksManager->ClaimIdleCoins(false);
    SetActive(false);
}

void ClaimIdleCoinsView::OnDestroy() { _subscriptions.Clear(); }

}  // namespace Corvane
