// The ad service behind the publisher SDK: what shows banners, interstitials, rewarded videos and
// medium rectangles. The SDK paces interstitials itself; a provider only loads and shows.
#pragma once

#include <functional>
#include <string>

namespace Corvane {

/// One ad network as the SDK drives it. Callbacks run on the main thread, never from inside the call that
/// asked (a provider answers in a later frame or from its own panel), except where noted.
class AdsProvider {
public:
    virtual ~AdsProvider() = default;

    /// Shows the banner until HideBanner.
    virtual void ShowBanner() = 0;
    /// Hides the banner.
    virtual void HideBanner() = 0;
    /// True while a banner is on screen.
    virtual bool IsBannerShown() const = 0;

    /// True when a rewarded video is loaded and can be shown now.
    virtual bool IsRewardedVideoAvailable() = 0;
    /// Shows a rewarded video; `onComplete(true)` once it ran to the end, `onComplete(false)` when it was
    /// closed early, failed or none was loaded. Called exactly once.
    virtual void ShowRewardedVideo(std::function<void(bool)> onComplete) = 0;

    /// True when an interstitial is loaded.
    virtual bool IsInterstitialAvailable() = 0;
    /// Shows an interstitial; `onClosed` runs once it is gone (at once when none was loaded).
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;

    /// True when a medium-rectangle ad is loaded.
    virtual bool IsMrecAvailable() = 0;
    /// Shows or hides the medium rectangle.
    virtual void SetMrecVisible(bool visible) = 0;

    /// True while a full-screen ad (interstitial or rewarded video) covers the game.
    virtual bool IsShowingFullscreen() const = 0;
};

}  // namespace Corvane
