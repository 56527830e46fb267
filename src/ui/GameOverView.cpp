#include "ui/GameOverView.h"

#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameManager.h"
#include "publisher/ads/RewardedVideoOffer.h"
#include "ui/GameOverViewManager.h"

BB_REFLECT(Corvane::UI::GameOverView) {
    using V = Corvane::UI::GameOverView;
    t.Base<Corvane::UI::Window>();
    t.Field("coinsText", &V::coinsText).Field("scoreFormat", &V::scoreFormat);
    t.Field("targetGameState", &V::targetGameState).Field("retryButton", &V::retryButton);
    t.Field("reviveButton", &V::reviveButton);
}

namespace Corvane::UI {

void GameOverViewManager::Show(std::function<void(bool)> callback, int destructionScore, bool reviveUsed) {
    if (view) view->Open(std::move(callback), destructionScore, reviveUsed);
}

void GameOverViewManager::Close() {
    if (view) view->Close(false);
}

void GameOverView::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_gameOverView);
    in.Optional(_rewardedOffer);
    in.Optional(_localization);
}

void GameOverView::Awake() {
    if (retryButton) _click = retryButton->onClick.Subscribe([this] { OnButtonClicked(); });
    if (reviveButton) _reviveClick = reviveButton->onClick.Subscribe([this] { OnReviveClicked(); });
    _gameOverView->InitView(this);
    Window::Awake();
}

void GameOverView::Open(std::function<void(bool)> adWatched, int destructionScore, bool reviveUsed) {
    if (coinsText) {
        std::string text = _localization ? _localization->GetLocalizedText(scoreFormat) : scoreFormat;
        if (const size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(destructionScore));
        coinsText->SetText(text);
    }
    Window::Open(false, 1.0f);
    _reviveCallback = nullptr;
    const bool offered = !reviveUsed && reviveButton && _rewardedOffer &&
                         _rewardedOffer->Chance(RewardedPlacements::Revive);
    if (reviveButton) reviveButton->GetGameObject().SetActive(offered);
    if (offered) {
        _reviveCallback = std::move(adWatched);
        return;
    }
    if (adWatched) adWatched(false);
}

void GameOverView::OnReviveClicked() {
    if (!_reviveCallback) return;
    reviveButton->GetGameObject().SetActive(false);  // one try: a skipped video leaves retry
    _rewardedOffer->Show(RewardedPlacements::Revive, [this](bool watched) {
        if (!watched) return;
        Close(false);
        if (auto callback = std::exchange(_reviveCallback, nullptr)) callback(true);
    });
}

void GameOverView::OnButtonClicked() {
    if (auto callback = std::exchange(_reviveCallback, nullptr)) callback(false);
    Invoke("DelayedRetry", 0.2f, [this] { DelayedRetry(); });
}

void GameOverView::DelayedRetry() {
    Close(false);
    _gameManager->ChangeGameState(targetGameState);
}

}  // namespace Corvane::UI
