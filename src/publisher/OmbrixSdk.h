// The publisher SDK as the game sees it: the one place the game reaches ads, custom events, cohorts,
// cross-promotion and build queries through.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "publisher/ads/InactivityScreenController.h"
#include "publisher/analytics/AnalyticsEvent.h"

namespace Corvane {

class AdsProvider;
class AnalyticsFile;
class CrossPromoCard;
class PrivacySettingsScreen;
namespace Common {
class PersistentStorage;
}
class PublisherClock;
struct PublisherBuildSettings;

/// Interstitial display conditions; a negative value means "not set".
struct InterstitialConditions {
    /// Seconds of real time before the first interstitial.
    int firstDelay = 60;
    /// Seconds between two interstitials.
    int interstitialDelay = 30;
    /// An interstitial is due after this many finished games even before its delay.
    int maxGamesBetween = 5;
    /// Seconds between a rewarded video and the next interstitial.
    int delayAfterRewarded = -1;
    /// Seconds before a session's first interstitial.
    int delayFirstOfSession = -1;
    /// Seconds between an app-open ad and an interstitial.
    float delayAfterAppOpen = -1.0f;
};

/// Single service of the project context over the local providers (ads, the analytics file, the house
/// cross-promotion card). It paces the interstitials itself, as a publisher SDK does: one is due when its
/// delay has passed since the last one (since start-up for the first) or `maxGamesBetween` games have
/// finished since, and it is then shown at the next game finish or button request.
class OmbrixSdk : public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

    // --- ads ---
    /// Sets the interstitial pacing.
    void SetInterstitialConditions(const InterstitialConditions& conditions);
    /// The pacing in force.
    const InterstitialConditions& GetInterstitialConditions() const { return _conditions; }
    /// Shows the banner.
    void ShowBanner();
    /// Hides the banner.
    void HideBanner();
    /// True when a rewarded video is ready.
    bool IsRewardedVideoAvailable();
    /// Shows a rewarded video; `onComplete` is called once, true when it ran to the end. `rewardedType` is
    /// reported with the show ("" for none).
    void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedType = "");
    /// Reports that an offer button of `rewardedType` is on screen.
    void RewardedVideoButtonShown(const std::string& rewardedType);
    /// Shows an interstitial when the pacing allows it (or always, with `ignoreConditions`); `onComplete`
    /// runs once it is closed or at once when none is shown. Returns whether one is shown.
    bool ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions, const std::string& type = "");
    /// True when the pacing would let an interstitial show now.
    bool IsInterstitialDue() const;
    /// True when a medium-rectangle ad is ready.
    bool IsMrecAvailable();
    /// Shows or hides the medium rectangle.
    void SetMrecVisible(bool visible);
    /// Raised once the SDK has finished initializing (at the end of Inject).
    Engine::Event<> OnInitializationFinished;
    /// True once initialized.
    bool IsInitialized() const { return _initialized; }

    // --- remote configuration ---
    /// Name of the local remote-configuration file in the data folder.
    static constexpr const char* RemoteConfigFileName = "remote_config.json";
    /// Whether the SDK settings enable the remote configuration.
    bool remoteConfigEnabled = true;
    /// The inactivity screen's remote record ("MRECInactivityAdsConfig" of the remote-configuration file),
    /// when the remote configuration is enabled and the file has one; a damaged file is logged and ignored.
    std::optional<RemoteConfig::MRECInactivityAdsConfig> GetMrecInactivityConfig() const;

    // --- games and events ---
    /// A game (level) started.
    void GameStarted();
    /// A game ended; an interstitial that is due is shown now.
    void GameFinished(bool levelComplete, float score);
    /// Records a custom event.
    void TrackCustomEvent(const std::string& name, const AnalyticsProperties& properties);
    /// Records a progression event of the progression-analytics service (status "Start", "Complete",
    /// "Fail"; `score` < 0 for none).
    void NewProgressionEvent(const std::string& status, const std::string& part1, const std::string& part2,
                             int score = -1);

    // --- cohorts, cross-promotion, build ---
    /// The A/B cohort the SDK assigns to this player ("" when it has none).
    virtual std::string GetPlayerCohort();
    /// Opens the cohort debug menu (logged: the local SDK has no cohort service).
    void ShowCohortDebugMenu();
    /// Shows the cross-promotion card; the callbacks (optional) report whether it could be shown.
    void ShowCrossPromo(std::function<void()> onSuccess = nullptr, std::function<void()> onFailure = nullptr);
    /// Hides the cross-promotion card.
    void HideCrossPromo();
    /// Opens the privacy settings screen (nothing where none is bound).
    void ShowPrivacySettings();
    /// True in builds made for the Chinese market.
    bool IsChinaApp() const;

private:
    AdsProvider* _ads = nullptr;
    AnalyticsFile* _analytics = nullptr;
    CrossPromoCard* _crossPromo = nullptr;
    PrivacySettingsScreen* _privacy = nullptr;
    PublisherClock* _clock = nullptr;
    PublisherBuildSettings* _build = nullptr;
    Common::PersistentStorage* _storage = nullptr;
    InterstitialConditions _conditions;
    double _lastInterstitialTime = 0.0;
    bool _interstitialShownOnce = false;
    int _gamesSinceInterstitial = 0;
    double _lastRewardedEnd = -1.0;
    bool _initialized = false;
    Engine::Subscription _crossPromoClicked;
};

}  // namespace Corvane
