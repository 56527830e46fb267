// The paid level skip of the game-over screen: coins or a rewarded video, as its price says.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Graphic.h"
#include "game/GameState.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Corvane {
class DynamiteBehaviour;
class GameConfig;
class GameManager;
class LevelManager;
class OmbrixABManager;
class OmbrixAdsManager;
class OmbrixAnalyticsManager;
class PurchasingManager;
class RewardedVideoOffer;
struct Price;
namespace Common {
class LocalizationManager;
}
}  // namespace Corvane

namespace Corvane::UI {

/// On the skip button. Its label is the localized "LOC_SKIP" and the price tag (the newer tag in the newer
/// layout). A successful payment skips the level at once, or, with a dynamite behaviour, opens the skip
/// overlay and shows the dynamite whose press blows the castle up and then skips.
class SkipLevelButton : public Engine::Component, public Engine::Injectable {
public:
    /// Localization code of the label's first word.
    static constexpr const char* _locCode = "LOC_SKIP";
    /// Declared for listeners of skips; never raised.
    static Engine::Event<> OnSkipped;

    /// Authored: what the skip costs.
    std::shared_ptr<Price> price;
    /// Authored, optional: the dynamite skip animation.
    DynamiteBehaviour* m_DynamiteBehaviour = nullptr;
    /// Authored: the round state in which the dynamite object shows.
    RoundState m_TargetRoundState = RoundState::Revive;

    /// Shows the button at 2 or more attempts and hides it below.
    void SetCurrentAttemptsValue(int value);
    /// The attempts value set at every level load: 2 in the newer layout, 0 in the classic one.
    void SetCurrentAttempts();
    int currentAttempts() const { return _currentAttempts; }
    /// The button shows exactly when a rewarded video is available.
    void CheckAdValidity();
    /// Pays the price; a success skips.
    void OnButtonClicked();
    void CheckRoundState(RoundState previous, RoundState next);
    void OnMenuStateChanged(MenuState previous, MenuState next);
    void OnGameStateChanged(GameState previous, GameState next);
    /// The label shown on the button.
    const std::string& LabelText() const { return _labelText; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPaid(bool paymentSucceded);
    void ShowDynamite(bool shown);

    Common::LocalizationManager* _localizationManager = nullptr;
    LevelManager* _levelManager = nullptr;
    GameManager* _gameManager = nullptr;
    PurchasingManager* _purchasingManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    OmbrixAnalyticsManager* _analyticsManager = nullptr;
    RewardedVideoOffer* _rewardedOffer = nullptr;
    OmbrixAdsManager* m_AdsManager = nullptr;
    std::shared_ptr<GameConfig> m_GameConfig;
    Engine::Label* _label = nullptr;
    std::string _labelText;
    int _currentAttempts = 0;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane::UI
