// Controls and windows that follow the game's state machine: a button that changes the game state, and
// windows that open in one game, round or menu state and close in the others.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "game/GameState.h"
#include "ui/Window.h"

namespace Corvane {
class GameManager;
}

namespace Corvane::UI {

/// Its button's tap changes the game state to `targetGameState`.
class GameStateButton : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the state asked for.
    GameState targetGameState = GameState::Gameplay;

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;

private:
    GameManager* gameManager = nullptr;
    Engine::Subscription _click;
};

/// Open exactly while the game is in `targetGameState`.
class GameStateWindow : public Window, public Engine::Injectable {
public:
    /// Authored: the state it belongs to.
    GameState targetGameState = GameState::Menu;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* gameManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// Open while playing in `targetRoundState` (after `openDelay`) and while no in-level overlay is open.
class RoundStateWindow : public Window, public Engine::Injectable {
public:
    /// Authored: seconds between entering the round state and opening.
    float openDelay = 0.0f;
    /// Authored: the round state it belongs to.
    RoundState targetRoundState = RoundState::Aiming;

    /// Opens now.
    void OpenWindow() { Open(false, 1.0f); }

    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    GameManager* gameManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
    bool _subscribed = false;
};

/// Opens on every return to the menu unless the level list is open.
class OpenOnMainMenu : public Window, public Engine::Injectable {
public:
    /// Authored: the level list window.
    Window* levelList = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* gameManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
