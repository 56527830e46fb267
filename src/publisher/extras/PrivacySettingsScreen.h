// The publisher's privacy settings screen: what the game's partners do with the player's data, a link to the
// full privacy policy and a button back to the game.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Button;
class GameObject;
class Label;
}  // namespace Engine

namespace Corvane {
namespace Common {
class LocalizationManager;
}

/// Component of the publisher's object in the project scene: a full-screen panel above the game's canvases.
class PrivacySettingsScreen final : public Engine::Component, public Engine::Injectable {
public:
    /// Draw order of its canvas: above the game's canvas and the social panels, below the ad panels.
    static constexpr int kSortingOrder = 880;
    /// Address of the full privacy policy, opened by the link in the text.
    static constexpr const char* kPolicyUrl = "https://bastion-blast.example/privacy";

    /// Shows the screen.
    void Show();
    /// Hides the screen.
    void Hide();
    /// True while the screen is on screen.
    bool IsShown() const;
    /// The button back to the game.
    Engine::Button* CloseButton() const { return _close; }
    /// The text holding the policy link.
    Engine::Label* Text() const { return _text; }

    void InjectFields(Engine::Injector& in) override;
    /// Engine hook: builds the screen, hidden.
    void Awake() override;
    void OnDestroy() override;

private:
    Common::LocalizationManager* _localization = nullptr;
    Engine::GameObject* _screen = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Button* _close = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
