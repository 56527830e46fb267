/*
 * Ties windows and buttons to the game manager's state events. A button asks the manager for a
 * state; the manager's change events then open or close the windows, which never call each other.
 * Handlers may ask for the same result repeatedly, because Window ignores a request that doesn't
 * change its open flag. Each window drops its subscriptions before the base teardown kills its
 * fade.
 */
#include "ui/StateViews.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"

BB_REFLECT(Corvane::UI::GameStateButton) {
    t.Field("targetGameState", &Corvane::UI::GameStateButton::targetGameState);
}
BB_REFLECT(Corvane::UI::GameStateWindow) {
    t.Base<Corvane::UI::Window>();
    t.Field("targetGameState", &Corvane::UI::GameStateWindow::targetGameState);
}
BB_REFLECT(Corvane::UI::RoundStateWindow) {
    t.Base<Corvane::UI::Window>();
    t.Field("openDelay", &Corvane::UI::RoundStateWindow::openDelay);
    t.Field("targetRoundState", &Corvane::UI::RoundStateWindow::targetRoundState);
}
BB_REFLECT(Corvane::UI::OpenOnMainMenu) {
    t.Base<Corvane::UI::Window>();
    t.Field("levelList", &Corvane::UI::OpenOnMainMenu::levelList);
}

namespace Corvane::UI {

void GameStateButton::InjectFields(Engine::Injector& in) { in.Get(gameManager); }

void GameStateButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        _click = button->onClick.Subscribe([this] { gameManager->ChangeGameState(targetGameState); });
}

void GameStateWindow::InjectFields(Engine::Injector& in) { in.Get(gameManager); }

void GameStateWindow::Inject() {
    _subscriptions += gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
        if (next == targetGameState)
            Open(false, 1.0f);
        else
            Close(false);
    });
}

void GameStateWindow::OnDestroy() {
    _subscriptions.Clear();
    Window::OnDestroy();
}

void RoundStateWindow::InjectFields(Engine::Injector& in) { in.Get(gameManager); }

// Subscribes once even if Start runs again; a second set of handlers would schedule the delayed
// opening twice.
void RoundStateWindow::Start() {
    if (_subscribed) return;
    _subscribed = true;
    _subscriptions += gameManager->OnRoundStateChanged.Subscribe([this](RoundState, RoundState next) {
        // Both conditions must hold: a matching round state outside Gameplay still closes the
        // window.
        if (gameManager->gameState != GameState::Gameplay || next != targetRoundState) {
            Close(false);
            return;
        }
        if (openDelay > 0.0f)
            Invoke("OpenWindow", openDelay, [this] { OpenWindow(); });
        else
            OpenWindow();
    });
    _subscriptions += gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
        // Entering Gameplay opens nothing here; that is left to the round and menu events.
        if (next == GameState::Gameplay) return;
        Close(false);
        // A delayed opening may still be pending when play ends; cancelling it keeps the window
        // from appearing over the next game state.
        CancelInvoke("OpenWindow");
    });
    _subscriptions += gameManager->OnMenuStateChanged.Subscribe([this](MenuState, MenuState next) {
        if (next == MenuState::None)
            OpenWindow();
        else
            Close(false);
    });
}

void RoundStateWindow::OnDestroy() {
    _subscriptions.Clear();
    Window::OnDestroy();
}

void OpenOnMainMenu::InjectFields(Engine::Injector& in) { in.Get(gameManager); }

void OpenOnMainMenu::Inject() {
    _subscriptions += gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
        // A missing level list counts as not open, so the window then opens on each change to
        // Menu. No handler here closes it again.
        if (next == GameState::Menu && !(levelList && levelList->isOpen())) Open(false, 1.0f);
    });
}

void OpenOnMainMenu::OnDestroy() {
    _subscriptions.Clear();
    Window::OnDestroy();
}

}  // namespace Corvane::UI
