// Pacing of interstitial ads.
#pragma once

namespace Corvane {

/// Configuration asset (`GameConfig.adsConfig`).
struct AdsConfig {
    /// Seconds before the first interstitial.
    int firstDelay = 60;
    /// Seconds between interstitials.
    int interstitialDelay = 30;
    /// Most games between two interstitials.
    int maxGamesBetween = 5;
};

}  // namespace Corvane
