// The cross-promotion of the local publisher services: a house card on the menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Corvane {
namespace Common {
class LocalizationManager;
}

/// Component of the publisher's object in the project scene: a small card at the menu's left edge that
/// advertises the game's own new kingdoms (the local services have no other titles to promote). A tap on it
/// raises onClicked and closes it until it is shown again.
class CrossPromoCard final : public Engine::Component, public Engine::Injectable {
public:
    /// Draw order of the card's canvas: under the game's canvas (10), so the menu's panels and their dimmers
    /// cover the card instead of the card covering them.
    static constexpr int kSortingOrder = 5;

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
    void InjectFields(Engine::Injector& in) override;
    void Awake() override;

private:
    Common::LocalizationManager* _localization = nullptr;
    Engine::GameObject* _card = nullptr;
    Engine::Button* _button = nullptr;
};

}  // namespace Corvane
