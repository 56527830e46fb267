// The cross-promotion of the local publisher services: a house card on the menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Corvane {

/// Component of the publisher's object in the project scene: a small card at the menu's left edge that
/// advertises the game's own new kingdoms (the local services have no other titles to promote). A tap on it
/// raises onClicked and closes it until it is shown again.
class CrossPromoCard final : public Engine::Component {
public:
    /// Draw order of the card's canvas: above the game's menus, below full-screen ads.
    static constexpr int kSortingOrder = 800;

    /// Raised when the player taps the card.
    Engine::Event<> onClicked;

    /// Shows the card; true when it is on screen.
    bool Show();
    /// Hides the card.
    void Hide();
    /// True while the card is on screen.
    bool IsShown() const;
    /// The card's button (its whole area).
    Engine::Button* Card() const { return _button; }

    /// Engine hook: builds the card, hidden.
    void Awake() override;

private:
    Engine::GameObject* _card = nullptr;
    Engine::Button* _button = nullptr;
};

}  // namespace Corvane
