/*
 * Opens and closes menu windows as the game state changes. InjectFields must run before Inject,
 * because Inject uses the injected pointers without a test. Inject subscribes to the state event,
 * and each subclass turns the new state into Open or Close.
 */
#include "ui/menus/MenuWindows.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::UI::MainMenu) {
    t.Base<Corvane::UI::Window>();
    t.Field("startButton", &Corvane::UI::MainMenu::startButton).Field("levelList", &Corvane::UI::MainMenu::levelList);
}
BB_REFLECT(Corvane::UI::BottomBar) {
    t.Base<Corvane::UI::Window>();
    t.Field("m_ReplacedControls", &Corvane::UI::BottomBar::m_ReplacedControls);
}
BB_REFLECT(Corvane::UI::TopBarWindow) { t.Base<Corvane::UI::Window>(); }

namespace Corvane::UI {

void GameStateFollowingWindow::InjectFields(Engine::Injector& in) { in.Get(gameManager); }

void GameStateFollowingWindow::Inject() {
    _subscriptions += gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState next) { OnGameStateChanged(next); });
}

void GameStateFollowingWindow::OnDestroy() {
    // The callback holds a raw pointer to this window, so it is dropped before the base teardown.
    _subscriptions.Clear();
    Window::OnDestroy();
}

void MainMenu::OnGameStateChanged(GameState next) {
    if (next != GameState::Menu)
        Close(false);
    else if (!(levelList && levelList->isOpen()))
        Open(false, 1.0f);
}

void BottomBar::InjectFields(Engine::Injector& in) {
    GameStateFollowingWindow::InjectFields(in);
    in.Get(_abManager);
}

void BottomBar::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // A missing configuration counts as the classic layout. Returning here skips the base Inject,
    // so the hidden bar never subscribes and a later change to Menu does not open it.
    if (!config || !config->shouldUseNewUI) {
        GetGameObject().SetActive(false);
        return;
    }
    for (Engine::GameObject* control : m_ReplacedControls)
        if (control) control->SetActive(false);
    GameStateFollowingWindow::Inject();
}

void BottomBar::OnGameStateChanged(GameState next) {
    if (next == GameState::Menu)
        Open(false, 1.0f);
    else
        Close(false);
}

void TopBarWindow::OnGameStateChanged(GameState next) {
    if (next == GameState::Gameplay)
        Open(false, 1.0f);
    else if (next == GameState::Menu)
        Close(false);
}

}  // namespace Corvane::UI
