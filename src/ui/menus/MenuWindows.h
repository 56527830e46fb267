// The windows of the menu that follow the game state: the main menu, the bottom bar and the in-game top bar.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "game/GameState.h"
#include "ui/Window.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Corvane {
class GameManager;
class OmbrixABManager;
}  // namespace Corvane

namespace Corvane::UI {

/// A window that follows the game state of GameManager: its injection subscribes the changes.
class GameStateFollowingWindow : public Window, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

protected:
    /// The game state became `next`.
    virtual void OnGameStateChanged(GameState next) = 0;

    GameManager* gameManager = nullptr;

private:
    Engine::SubscriptionSet _subscriptions;
};

/// The main menu: open in the menu state unless the level list is open, closed in every other state.
class MainMenu : public GameStateFollowingWindow {
public:
    /// Authored: the play button.
    Engine::Button* startButton = nullptr;
    /// Authored: the level list; while it is open a return to the menu leaves the main menu closed.
    Window* levelList = nullptr;

protected:
    void OnGameStateChanged(GameState next) override;
};

/// The bar at the bottom of the menu (the footer tabs): open in the menu state, closed otherwise. It is the
/// newer layout's way through the menu (GameConfig.shouldUseNewUI): there it stands in for the classic
/// layout's own controls for the same pages, and in the classic layout it is not shown at all.
class BottomBar : public GameStateFollowingWindow {
public:
    /// Authored: the classic layout's controls the footer's tabs replace (hidden in the newer layout).
    std::vector<Engine::GameObject*> m_ReplacedControls;

    void InjectFields(Engine::Injector& in) override;
    /// Shows either the footer or the controls it replaces, then follows the game state.
    void Inject() override;

protected:
    void OnGameStateChanged(GameState next) override;

private:
    OmbrixABManager* _abManager = nullptr;
};

/// The bar at the top of play: opens when play starts, closes in the menu, stays as it is on game over.
class TopBarWindow : public GameStateFollowingWindow {
protected:
    void OnGameStateChanged(GameState next) override;
};

}  // namespace Corvane::UI
