// The windows of the menu that follow the game state: the main menu, the bottom bar and the in-game top bar.
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "game/GameState.h"
#include "ui/Window.h"

namespace Engine {
class Button;
}

namespace Corvane {
class GameManager;
}

namespace Corvane::UI {

/// The main menu: open in the menu state unless the level list is open, closed in every other state.
class MainMenu : public Window, public Engine::Injectable {
public:
    /// Authored: the play button.
    Engine::Button* startButton = nullptr;
    /// Authored: the level list; while it is open a return to the menu leaves the main menu closed.
    Window* levelList = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* gameManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// The bar at the bottom of the menu (the footer tabs): open in the menu state, closed otherwise.
class BottomBar : public Window, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* gameManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// The bar at the top of play: opens when play starts, closes in the menu, stays as it is on game over.
class TopBarWindow : public Window, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* m_GameManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
