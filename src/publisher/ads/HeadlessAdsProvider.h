// The ad provider of runs without a screen: a fixed policy answers every request at once.
#pragma once

#include "engine/core/Random.h"
#include "publisher/PublisherRunOptions.h"
#include "publisher/ads/AdsProvider.h"

namespace Corvane {

class PublisherClock;

/// Fill: every ad is loaded and every rewarded video watched. NoFill: nothing ever loads. Seeded: each load
/// fills with probability kFillChance and each rewarded video is watched to the end with probability
/// kWatchChance, drawn from its own generator; a load that did not fill is retried kRetrySeconds of real time
/// later. Callbacks run inside the call that asked, so bots and tests take every branch without waiting.
class HeadlessAdsProvider final : public AdsProvider {
public:
    /// Chance that a load fills (Seeded).
    static constexpr float kFillChance = 0.75f;
    /// Chance that a shown rewarded video is watched to the end (Seeded).
    static constexpr float kWatchChance = 0.8f;
    /// Real seconds before a load that did not fill is tried again (Seeded).
    static constexpr double kRetrySeconds = 5.0;

    /// `policy` must not be Panels.
    HeadlessAdsProvider(AdsPolicy policy, uint64_t seed, const PublisherClock& clock);

    void ShowBanner() override { _banner = true; }
    void HideBanner() override { _banner = false; }
    bool IsBannerShown() const override { return _banner; }
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(std::function<void(bool)> onComplete) override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial(std::function<void()> onClosed) override;
    bool IsMrecAvailable() override;
    void SetMrecVisible(bool visible) override { _mrecVisible = visible; }
    bool IsShowingFullscreen() const override { return false; }

    /// Rewarded videos shown so far.
    int RewardedShown() const { return _rewardedShown; }
    /// Interstitials shown so far.
    int InterstitialsShown() const { return _interstitialsShown; }
    /// True while the medium rectangle is on.
    bool IsMrecVisible() const { return _mrecVisible; }

private:
    /// One ad slot's load state.
    struct Slot {
        bool loaded = false;
        double nextLoad = 0.0;
    };
    bool Ready(Slot& slot);
    bool Draw(float chance);

    AdsPolicy _policy;
    Engine::Rng _rng;
    const PublisherClock& _clock;
    Slot _rewarded, _interstitial, _mrec;
    bool _banner = false;
    bool _mrecVisible = false;
    int _rewardedShown = 0;
    int _interstitialsShown = 0;
};

}  // namespace Corvane
