/*
 * Ties rewarded-video calls to their analytics events. AddProperties fills the pending map held by
 * _analytics, and the Send call that follows ships and empties that map, so the two must stay
 * paired and adjacent. The class itself keeps no state between Chance and Show.
 */
#include "publisher/ads/RewardedVideoOffer.h"

#include "engine/di/Injector.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "publisher/OmbrixAdsManager.h"
#include "publisher/analytics/OmbrixAnalyticsManager.h"

namespace Corvane {

void RewardedVideoOffer::InjectFields(Engine::Injector& in) {
    in.Get(_ads);
    in.Get(_analytics);
    in.Get(_levelManager);
    in.Get(_abManager);
}

void RewardedVideoOffer::AddProperties(const RewardedPlacement& offer, uint8_t set) {
    // The explicit std::string keeps the value text: under older variant rules a bare const char*
    // would pick bool.
    if (set & RvPlacement) _analytics->AddNewEvent("placement", std::string(offer.placement));
    if (set & RvBossLevel) _analytics->AddNewEvent("bossLevel", _levelManager->IsBossLevel());
    if (set & RvNewUI) {
        const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
        _analytics->AddNewEvent("newUI", config && config->shouldUseNewUI);
    }
}

bool RewardedVideoOffer::Chance(const RewardedPlacement& offer, int properties) {
    if (!_ads->IsRewardedAvailable()) return false;
    // A negative argument selects the offer's own set, while 0 is a real override. SkipLevel has
    // RvNone here, so Chance returns true without sending an event.
    const uint8_t set = properties < 0 ? offer.chance : static_cast<uint8_t>(properties);
    if (set != RvNone) {
        AddProperties(offer, set);
        _analytics->SendRVChanceEvent();
    }
    return true;
}

void RewardedVideoOffer::Show(const RewardedPlacement& offer, std::function<void(bool)> onComplete) {
    if (!offer.startedAfterVideo) {
        AddProperties(offer, offer.started);
        _analytics->SendRVStartedEvent();
    }
    // The offer is copied into the callback, so the caller's object need not outlive the video,
    // but this service must.
    _ads->ShowRewarded([this, offer, onComplete = std::move(onComplete)](bool watched) {
        if (offer.startedAfterVideo) {
            AddProperties(offer, offer.started);
            _analytics->SendRVStartedEvent();
        }
        AddProperties(offer, offer.result);
        if (watched)
            _analytics->SendRVWatchedEvent();
        else
            _analytics->SendRVSkippedEvent();
        if (onComplete) onComplete(watched);
    });
}

}  // namespace Corvane
