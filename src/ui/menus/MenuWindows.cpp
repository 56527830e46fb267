#include "ui/menus/MenuWindows.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"

BB_REFLECT(Corvane::UI::MainMenu) {
    t.Base<Corvane::UI::Window>();
    t.Field("startButton", &Corvane::UI::MainMenu::startButton).Field("levelList", &Corvane::UI::MainMenu::levelList);
}
BB_REFLECT(Corvane::UI::BottomBar) { t.Base<Corvane::UI::Window>(); }
BB_REFLECT(Corvane::UI::TopBarWindow) { t.Base<Corvane::UI::Window>(); }

namespace Corvane::UI {

void MainMenu::InjectFields(Engine::Injector& in) { in.Get(gameManager); }

void MainMenu::Inject() {
    _subscriptions += gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
        if (next != GameState::Menu)
            Close(false);
        else if (!(levelList && levelList->isOpen()))
            Open(false, 1.0f);
    });
}

void MainMenu::OnDestroy() {
    _subscriptions.Clear();
    Window::OnDestroy();
}

void BottomBar::InjectFields(Engine::Injector& in) { in.Get(gameManager); }

void BottomBar::Inject() {
    _subscriptions += gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
        if (next == GameState::Menu)
            Open(false, 1.0f);
        else
            Close(false);
    });
}

void BottomBar::OnDestroy() {
    _subscriptions.Clear();
    Window::OnDestroy();
}

void TopBarWindow::InjectFields(Engine::Injector& in) { in.Get(m_GameManager); }

void TopBarWindow::Inject() {
    _subscriptions += m_GameManager->OnGameStateChanged.Subscribe([this](GameState, GameState next) {
        if (next == GameState::Gameplay)
            Open(false, 1.0f);
        else if (next == GameState::Menu)
            Close(false);
    });
}

void TopBarWindow::OnDestroy() {
    _subscriptions.Clear();
    Window::OnDestroy();
}

}  // namespace Corvane::UI
