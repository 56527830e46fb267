// The completion screen's offer to multiply the level's coins by watching a rewarded video.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Corvane {
class CurrencyManager;
class EarnedCoinsLabel;
class GameManager;
class LevelManager;
class OmbrixABManager;
class OmbrixAdsManager;
class RewardedVideoOffer;
namespace Common {
class LocalizationManager;
}
}  // namespace Corvane

namespace Corvane::UI {

class NewStarLevelCompleteView;

/// On the multiply button. Enabled after a won level while a video is available; a watched video pays the
/// level's coins (`multiplier` - 1) times more, so the level pays `multiplier` times in all, once per level.
/// In the newer layout the screen then continues on its own 3 s later.
class MultiplyLevelCoinsButton : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds from a watched video to the automatic continue of the newer layout.
    static constexpr float kDelayedClose = 3.0f;
    /// Text code of the newer layout's caption ("{0}" is the multiplier).
    static constexpr const char* kNewCaption = "LOC_CLAIM_MULTIPLIED";

    /// Authored, optional: shows the coins and plays their particles.
    EarnedCoinsLabel* earnedCoinsLabel = nullptr;
    /// Authored, optional: the view whose continue the newer layout runs by itself.
    NewStarLevelCompleteView* m_StarLevelCompleteView = nullptr;
    /// Clicks are ignored while set (the completion view sets it until its stars and bar are done).
    bool isInputDisabled = false;

    /// A level ended: enabled exactly after a win with a video available.
    void OnLevelEnded(int level, int coins, bool success);
    /// Normal and clickable, or grey and not clickable.
    void ChangeButtonState(bool active);
    /// Shows the video unless input is disabled.
    void OnClick();
    /// Continues the completion view 3 s from now.
    void LaunchDelayedClose();
    /// True while it takes clicks.
    bool IsActive() const;
    /// The multiplier of the configuration.
    int Multiplier() const { return _multiplier; }
    /// Coins the video paid on top of the latest level end's coins (0 until it is watched).
    int ExtraCoinsPaid() const { return _extraCoinsPaid; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVideoResult(bool watched);

    OmbrixAdsManager* _adsManager = nullptr;
    RewardedVideoOffer* _rewardedOffer = nullptr;
    GameManager* _gameManager = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    OmbrixABManager* _ombrixAbManager = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Label* _text = nullptr;
    int _multiplier = 2;
    int _extraCoinsPaid = 0;
    bool _newUI = false;
    Engine::SubscriptionSet _subscriptions;
};

/// On a label of the level-end screens: at every level end it reads "LOC_COMPLTED_LABEL" with the level.
class LevelCompletedLabelBehaviour : public Engine::Component, public Engine::Injectable {
public:
    /// The text code.
    static constexpr const char* kCode = "LOC_COMPLTED_LABEL";

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* _gameManager = nullptr;
    Common::LocalizationManager* _localization = nullptr;
    Engine::Label* _label = nullptr;
    Engine::Subscription _subscription;
};

}  // namespace Corvane::UI
