/*
 * Answers ad requests inside the call, from a fixed policy. Queries and shows both go through
 * Ready, which under Seeded may draw from the one generator and load the slot, so the number and
 * order of calls shape later results. Showing a rewarded video or an interstitial uses up its
 * slot.
 */
#include "publisher/ads/HeadlessAdsProvider.h"

#include "publisher/PublisherClock.h"

namespace Corvane {

HeadlessAdsProvider::HeadlessAdsProvider(AdsPolicy policy, uint64_t seed, const PublisherClock& clock)
    : _policy(policy), _rng(seed ^ 0xad5ad5ad5ULL), _clock(clock) {}

bool HeadlessAdsProvider::Draw(float chance) { return _rng.Value() < chance; }

bool HeadlessAdsProvider::Ready(Slot& slot) {
    switch (_policy) {
        case AdsPolicy::NoFill: return false;
        case AdsPolicy::Seeded:
            // A draw that fails at second 10 sets nextLoad to 15; queries before then return false
            // without drawing.
            if (!slot.loaded && _clock.RealtimeSinceStartup() >= slot.nextLoad) {
                slot.loaded = Draw(kFillChance);
                if (!slot.loaded) slot.nextLoad = _clock.RealtimeSinceStartup() + kRetrySeconds;
            }
            return slot.loaded;
        default: return true;
    }
}

bool HeadlessAdsProvider::IsRewardedVideoAvailable() { return Ready(_rewarded); }

void HeadlessAdsProvider::ShowRewardedVideo(std::function<void(bool)> onComplete) {
    bool watched = false;
    if (Ready(_rewarded)) {
        ++_rewardedShown;
        // Fill counts as watched without a draw; a random value is consumed here only under
        // Seeded.
        watched = _policy != AdsPolicy::Seeded || Draw(kWatchChance);
        _rewarded.loaded = false;  // the next one loads at the next request
    }
    if (onComplete) onComplete(watched);
}

bool HeadlessAdsProvider::IsInterstitialAvailable() { return Ready(_interstitial); }

void HeadlessAdsProvider::ShowInterstitial(std::function<void()> onClosed) {
    if (Ready(_interstitial)) {
        ++_interstitialsShown;
        _interstitial.loaded = false;
    }
    if (onClosed) onClosed();
}

bool HeadlessAdsProvider::IsMrecAvailable() { return Ready(_mrec); }

}  // namespace Corvane
