// The loss panel: the destruction reached, and a retry that returns the game to its authored state.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "ui/Window.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Corvane {
class GameManager;
class OmbrixAdsManager;
namespace Common {
class LocalizationManager;
}
enum class GameState;
}  // namespace Corvane

namespace Corvane::UI {

class GameOverViewManager;
class ReviveView;

/// Shown for a lost level. When the revive was not used and a rewarded video is available, the revive view
/// offers extra cannonballs for a watched video for a few seconds; otherwise the loss is final at once. Retry
/// changes the game state to `targetGameState` (the menu, where the castle is rebuilt and play can start again).
class GameOverView : public Window, public Engine::Injectable {
public:
    /// Authored: shows the destruction percent.
    Engine::Label* coinsText = nullptr;
    /// Authored: text code of the score ("{0}" becomes the destruction percent); used as written when no
    /// localization service is bound.
    std::string scoreFormat = "LOC_COMPLETE";
    /// Authored: the state entered on retry.
    GameState targetGameState{};
    /// Authored: the retry button.
    Engine::Button* retryButton = nullptr;
    /// Authored: the revive offer.
    ReviveView* reviveGroup = nullptr;

    /// Shows the panel; `adWatched` gets the revive decision once: false at once when no revive is offered,
    /// else from the offer (expired, skipped or watched) or from a retry during the countdown.
    void Open(std::function<void(bool)> adWatched, int destructionScore, bool reviveUsed);
    /// Retry: closes the panel 0.2 s later and changes the game state.
    void OnButtonClicked();

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void DelayedRetry();
    /// A paid skip ends the level instead: the offer is withdrawn without a decision and the screen goes.
    void Dismiss();

    GameManager* _gameManager = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    GameOverViewManager* _gameOverView = nullptr;
    OmbrixAdsManager* _ombrixAds = nullptr;
    std::function<void(bool)> _reviveCallback;
    Engine::Subscription _click;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
