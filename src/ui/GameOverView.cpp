/*
 * Runs the loss panel and the manager calls that reach it. Open writes the score, then either
 * answers `adWatched` with false or hands it to the revive view, keeping a copy for a retry during
 * the countdown. A tap on retry settles a running offer, waits 0.2 s, closes both views and
 * changes the game state. The SkipVideo menu state or a won level takes another way out, Dismiss,
 * which drops the kept callback unanswered.
 */
#include "ui/GameOverView.h"

#include "common/localization/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameManager.h"
#include "publisher/OmbrixAdsManager.h"
#include "ui/GameOverViewManager.h"
#include "game/GameState.h"
#include "ui/failure/ReviveView.h"

BB_REFLECT(Corvane::UI::GameOverView) {
    using V = Corvane::UI::GameOverView;
    t.Base<Corvane::UI::Window>();
    t.Field("coinsText", &V::coinsText).Field("scoreFormat", &V::scoreFormat);
    t.Field("targetGameState", &V::targetGameState).Field("retryButton", &V::retryButton);
    t.Field("reviveGroup", &V::reviveGroup);
}

namespace Corvane::UI {

// Defined here since the manager's header only forward-declares GameOverView, and these calls need
// the full type.
void GameOverViewManager::Show(std::function<void(bool)> callback, int destructionScore, bool reviveUsed) {
    if (view) view->Open(std::move(callback), destructionScore, reviveUsed);
}

void GameOverViewManager::Close() {
    if (view) view->Close(false);
}

void GameOverView::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_gameOverView);
    in.Optional(_ombrixAds);
    in.Optional(_localization);
}

void GameOverView::Inject() {
    _subscriptions += _gameManager->OnMenuStateChanged.Subscribe([this](MenuState, MenuState next) {
        if (next == MenuState::SkipVideo) Dismiss();
    });
    _subscriptions += _gameManager->OnLevelEnded.Subscribe([this](int, int, bool succeeded) {
        if (succeeded) Dismiss();
    });
}

void GameOverView::OnDestroy() {
    _subscriptions.Clear();
    Window::OnDestroy();
}

void GameOverView::Dismiss() {
    _reviveCallback = nullptr;
    if (reviveGroup) {
        reviveGroup->Stop();
        reviveGroup->Close(false);
    }
    Close(false);
}

void GameOverView::Awake() {
    if (retryButton) _click = retryButton->onClick.Subscribe([this] { OnButtonClicked(); });
    _gameOverView->InitView(this);
    Window::Awake();
}

void GameOverView::Open(std::function<void(bool)> adWatched, int destructionScore, bool reviveUsed) {
    if (coinsText) {
        std::string text = _localization ? _localization->GetLocalizedText(scoreFormat) : scoreFormat;
        // Replaces the first `{0}` only, 3 being its length: `{0}%` with 45 becomes `45%`. Text
        // without the mark is shown unchanged.
        if (const size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(destructionScore));
        coinsText->SetText(text);
    }
    Window::Open(false, 1.0f);
    _reviveCallback = nullptr;
    if (reviveUsed || !reviveGroup || !_ombrixAds || !_ombrixAds->IsRewardedAvailable()) {
        if (adWatched) adWatched(false);  // no offer: the loss is final
        return;
    }
    // Copied before the move on the next line, which may leave `adWatched` empty.
    _reviveCallback = adWatched;
    reviveGroup->Show(std::move(adWatched));
}

void GameOverView::OnButtonClicked() {
    // Taken out first, so a second tap finds it empty and does not report the decision twice. It
    // is called only while the countdown runs.
    auto callback = std::exchange(_reviveCallback, nullptr);
    if (reviveGroup && reviveGroup->IsRunning()) {
        reviveGroup->Stop();
        if (callback) callback(false);  // the revive was declined
    }
    Invoke("DelayedRetry", 0.2f, [this] { DelayedRetry(); });
}

void GameOverView::DelayedRetry() {
    if (reviveGroup) reviveGroup->Close(false);
    Close(false);
    _gameManager->ChangeGameState(targetGameState);
}

}  // namespace Corvane::UI
