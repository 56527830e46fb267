#include "ui/GameOverView.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameManager.h"
#include "ui/GameOverViewManager.h"

BB_REFLECT(Corvane::UI::GameOverView) {
    using V = Corvane::UI::GameOverView;
    t.Base<Corvane::UI::Window>();
    t.Field("coinsText", &V::coinsText).Field("scoreFormat", &V::scoreFormat);
    t.Field("targetGameState", &V::targetGameState).Field("retryButton", &V::retryButton);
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
}

void GameOverView::Awake() {
    if (retryButton) _click = retryButton->onClick.Subscribe([this] { OnButtonClicked(); });
    _gameOverView->InitView(this);
    Window::Awake();
}

void GameOverView::Open(std::function<void(bool)> adWatched, int destructionScore, bool) {
    if (coinsText) {
        std::string text = scoreFormat;
        if (const size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(destructionScore));
        coinsText->SetText(text);
    }
    Window::Open(false, 1.0f);
    _reviveCallback = nullptr;
    // No rewarded video can be offered yet: the loss is final.
    if (adWatched) adWatched(false);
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
