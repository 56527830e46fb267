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
class RewardedVideoOffer;
namespace Common {
class LocalizationManager;
}
enum class GameState;
}  // namespace Corvane

namespace Corvane::UI {

class GameOverViewManager;

/// Shown for a lost level. When the revive was not used and a rewarded video is available, the revive button
/// offers extra cannonballs for a watched video; otherwise the loss is final at once. Retry changes the game
/// state to `targetGameState` (the menu, where the castle is rebuilt and play can start again).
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
    /// Authored: the revive button (shown only while a revive is offered).
    Engine::Button* reviveButton = nullptr;

    /// Shows the panel; `adWatched(true)` once a revive video was watched, `adWatched(false)` when no revive is
    /// offered (at once) or the player retries.
    void Open(std::function<void(bool)> adWatched, int destructionScore, bool reviveUsed);
    /// Retry: closes the panel 0.2 s later and changes the game state.
    void OnButtonClicked();
    /// Revive: shows the rewarded video; a watched one closes the panel and revives.
    void OnReviveClicked();

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;

private:
    void DelayedRetry();

    GameManager* _gameManager = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    GameOverViewManager* _gameOverView = nullptr;
    RewardedVideoOffer* _rewardedOffer = nullptr;
    std::function<void(bool)> _reviveCallback;
    Engine::Subscription _click;
    Engine::Subscription _reviveClick;
};

}  // namespace Corvane::UI
