// The game's door to advertising: banner, interstitials and rewarded videos.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class GameManager;
class OmbrixABManager;
class OmbrixSdk;
class SessionManager;

/// Single service of the game scenes. Sets the SDK's interstitial pacing from `GameConfig.adsConfig`, shows
/// the banner (in the first session only after the first completed level), and passes rewarded-video and
/// interstitial requests to the SDK. Every offer checks IsRewardedAvailable before it is shown and grants
/// its reward only when ShowRewarded calls back with true.
class OmbrixAdsManager : public Engine::Injectable {
public:
    /// Real seconds of the first session before CanShowAd allows an interstitial (exactly this is too early).
    static constexpr double kFirstSessionAdDelay = 120.0;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

    /// Shows the banner.
    void ShowBanner();
    /// Hides the banner.
    void HideBanner();
    /// True when a rewarded video is ready to be shown.
    bool IsRewardedAvailable();
    /// Shows a rewarded video (no rewarded type); `onComplete` runs once: true when watched to the end and
    /// the reward is due, false when closed early, failed or unavailable.
    void ShowRewarded(std::function<void(bool)> onComplete);
    /// Tells the SDK that an offer button of `shownType` ("MultiplyCoins", "RVChest", "spin",
    /// "randomBooster", "RVBooster") is on screen.
    void RewardedVideoButtonShown(const std::string& shownType);
    /// Asks the SDK for an interstitial within its display conditions when CanShowAd allows it.
    void ShowInterstitial();
    /// False during the first session until more than 120 s of real time have passed since start-up.
    bool CanShowAd() const;

private:
    GameManager* _gameManager = nullptr;
    SessionManager* _sessionManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    OmbrixSdk* _sdk = nullptr;
    Engine::Subscription _firstCompletion;
};

}  // namespace Corvane
