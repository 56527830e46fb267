// The main menu's offer of the idle coins earned while the player was away.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Corvane {

class PerksManager;
namespace Common {
class LocalizationManager;
}

/// On the panel's object (with its canvas group). While the offer shows, the menu's tap-to-start prompt is
/// hidden and takes no touches, so the player claims before a tap starts a level.
class ClaimIdleCoinsView : public Engine::Component, public Engine::Injectable {
public:
    /// Localization code of the offer text; {0} is the amount.
    static constexpr const char* CLAIM_IDLE_COINS_LOCKEY = "LOC_CLAIM_IDLE_COINS";

    /// Authored: the offer text.
    Engine::Label* contentText = nullptr;
    /// Authored: claims and closes.
    Engine::Button* claimButton = nullptr;
    /// Authored: the canvas group of the menu's tap-to-start prompt.
    Engine::CanvasGroup* tapToStart = nullptr;

    /// Shows the offer of `coinsCount`.
    void OnIdleCoinsReady(int coinsCount);
    /// Shows (alpha 1, touchable) or hides the panel; the prompt gets the opposite.
    void SetActive(bool isActive);
    /// Claims the coins (not doubled) and hides the panel.
    void OnClaimButtonClicked();

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    PerksManager* perksManager = nullptr;
    Common::LocalizationManager* localizationManager = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
