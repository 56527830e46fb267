/*
 * Copies the current configuration's ad pacing into the SDK once, during Inject, and afterwards
 * forwards banner, rewarded and interstitial requests to it. Whether this is the first session
 * decides both when the banner appears and how early an interstitial may be requested.
 * InjectFields must run before Inject, which dereferences the services it fills.
 */
#include "publisher/OmbrixAdsManager.h"

#include "boot/SessionManager.h"
#include "engine/core/World.h"
#include "engine/di/Injector.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "publisher/OmbrixSdk.h"

namespace Corvane {

void OmbrixAdsManager::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_sessionManager);
    in.Get(_abManager);
    in.Get(_sdk);
}

void OmbrixAdsManager::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    // A null configuration or a null adsConfig falls back to the struct's defaults: 60 s, 30 s and
    // 5 games.
    const AdsConfig ads = config && config->adsConfig ? *config->adsConfig : AdsConfig{};
    InterstitialConditions conditions;
    conditions.firstDelay = ads.firstDelay;
    conditions.interstitialDelay = ads.interstitialDelay;
    conditions.maxGamesBetween = ads.maxGamesBetween;
    _sdk->SetInterstitialConditions(conditions);
    if (!_sessionManager->IsFirstSession()) {
        ShowBanner();
        return;
    }
    // The first session shows no banner before the player has won a level once.
    _firstCompletion = _gameManager->OnLevelCompleted.Subscribe([this](int, int, int, int, int) {
        ShowBanner();
        // Dropping the subscription makes this one-shot, so later wins do not call ShowBanner
        // again.
        _firstCompletion.Reset();
    });
}

void OmbrixAdsManager::ShowBanner() { _sdk->ShowBanner(); }
void OmbrixAdsManager::HideBanner() { _sdk->HideBanner(); }
bool OmbrixAdsManager::IsRewardedAvailable() { return _sdk->IsRewardedVideoAvailable(); }
void OmbrixAdsManager::ShowRewarded(std::function<void(bool)> onComplete) { _sdk->ShowRewardedVideo(std::move(onComplete)); }
void OmbrixAdsManager::RewardedVideoButtonShown(const std::string& shownType) { _sdk->RewardedVideoButtonShown(shownType); }

void OmbrixAdsManager::ShowInterstitial() {
    // Passing false keeps the SDK's own pacing in force as a second gate.
    if (CanShowAd()) _sdk->ShowInterstitial(nullptr, false);
}

bool OmbrixAdsManager::CanShowAd() const {
    if (!_sessionManager->IsFirstSession()) return true;
    const Engine::World* world = Engine::World::Current();
    // Without a world the answer is no.
    return world && world->GetTime().realtimeSinceStartup > kFirstSessionAdDelay;
}

}  // namespace Corvane
