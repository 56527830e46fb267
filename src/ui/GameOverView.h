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
enum class GameState;
}  // namespace Corvane

namespace Corvane::UI {

class GameOverViewManager;

/// Shown for a lost level. Without a rewarded-video offer the loss is final at once; retry changes the game
/// state to `targetGameState` (the menu, where the castle is rebuilt and play can start again).
class GameOverView : public Window, public Engine::Injectable {
public:
    /// Authored: shows the destruction percent.
    Engine::Label* coinsText = nullptr;
    /// Authored: "{0}" becomes the destruction percent.
    std::string scoreFormat = "{0}%";
    /// Authored: the state entered on retry.
    GameState targetGameState{};
    /// Authored: the retry button.
    Engine::Button* retryButton = nullptr;

    /// Shows the panel; a revive cannot be offered here, so `adWatched(false)` is reported at once.
    void Open(std::function<void(bool)> adWatched, int destructionScore, bool reviveUsed);
    /// Retry: closes the panel 0.2 s later and changes the game state.
    void OnButtonClicked();

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;

private:
    void DelayedRetry();

    GameManager* _gameManager = nullptr;
    GameOverViewManager* _gameOverView = nullptr;
    std::function<void(bool)> _reviveCallback;
    Engine::Subscription _click;
};

}  // namespace Corvane::UI
