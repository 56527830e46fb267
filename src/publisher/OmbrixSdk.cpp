/*
 * Routes the game's ad, event and cross-promotion calls to the injected providers, and decides
 * itself when an interstitial is due. The pacing rests on shared state: the conditions, the time
 * of the last interstitial, the games finished since then and the end of the last rewarded video.
 * ShowInterstitial and GameFinished update that state and IsInterstitialDue reads it, all on the
 * clock's seconds since start-up. Reported events pass through TrackCustomEvent, which stamps them
 * with time and session before appending them.
 */
#include "publisher/OmbrixSdk.h"

#include "boot/SessionManager.h"
#include "common/storage/PersistentStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/Files.h"
#include "engine/data/JsonReader.h"
#include "engine/data/LoadError.h"
#include <nlohmann/json.hpp>
#include "engine/di/Injector.h"
#include "publisher/PublisherBuildSettings.h"
#include "publisher/PublisherClock.h"
#include "publisher/ads/AdsProvider.h"
#include "publisher/analytics/AnalyticsFile.h"
#include "publisher/extras/CrossPromoCard.h"
#include "publisher/extras/PrivacySettingsScreen.h"

namespace Corvane {

void OmbrixSdk::InjectFields(Engine::Injector& in) {
    in.Get(_ads);
    in.Get(_analytics);
    in.Get(_crossPromo);
    in.Optional(_privacy);  // absent in test setups that build the SDK by hand
    in.Get(_clock);
    in.Get(_build);
    in.Get(_storage);
}

void OmbrixSdk::Inject() {
    _crossPromoClicked = _crossPromo->onClicked.Subscribe([this] { TrackCustomEvent("Cross Promo Clicked", {}); });
    // Set before the event is raised, so a handler that asks IsInitialized already gets true.
    _initialized = true;
    OnInitializationFinished.Raise();
}

void OmbrixSdk::SetInterstitialConditions(const InterstitialConditions& conditions) { _conditions = conditions; }

void OmbrixSdk::ShowBanner() { _ads->ShowBanner(); }
void OmbrixSdk::HideBanner() { _ads->HideBanner(); }

// While any fullscreen ad is up this answers false, even if the provider has a video ready, so two
// fullscreen ads are not stacked.
bool OmbrixSdk::IsRewardedVideoAvailable() { return !_ads->IsShowingFullscreen() && _ads->IsRewardedVideoAvailable(); }

void OmbrixSdk::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& rewardedType) {
    AnalyticsProperties properties;
    if (!rewardedType.empty()) properties["type"] = rewardedType;
    // On refusal the callback runs before this method returns, so callers must be ready for a
    // synchronous false.
    if (!IsRewardedVideoAvailable()) {
        TrackCustomEvent("Rewarded Video Unavailable", properties);
        if (onComplete) onComplete(false);
        return;
    }
    TrackCustomEvent("Rewarded Video Shown", properties);
    _ads->ShowRewardedVideo([this, onComplete = std::move(onComplete)](bool watched) {
        // Recorded before the caller's callback and whether or not the video was watched, so an
        // interstitial requested from inside that callback already respects delayAfterRewarded.
        _lastRewardedEnd = _clock->RealtimeSinceStartup();
        if (onComplete) onComplete(watched);
    });
}

void OmbrixSdk::RewardedVideoButtonShown(const std::string& rewardedType) {
    TrackCustomEvent("Rewarded Video Button Shown", {{"type", rewardedType}});
}

bool OmbrixSdk::IsInterstitialDue() const {
    // The rewarded gap is tested first and overrides everything below, including the game count.
    // It applies only if the delay is set and a rewarded video has ended; _lastRewardedEnd stays
    // at -1 until then.
    const double now = _clock->RealtimeSinceStartup();
    if (_conditions.delayAfterRewarded >= 0 && _lastRewardedEnd >= 0.0 &&
        now - _lastRewardedEnd < _conditions.delayAfterRewarded)
        return false;
    if (!_interstitialShownOnce) {
        // A non-negative delayFirstOfSession replaces firstDelay. With the defaults, 40 s after
        // start-up is too early after four games but due after five, because either condition is
        // enough. A maxGamesBetween of 0 or less turns the game count off.
        const int first = _conditions.delayFirstOfSession >= 0 ? _conditions.delayFirstOfSession : _conditions.firstDelay;
        return now >= first || (_conditions.maxGamesBetween > 0 && _gamesSinceInterstitial >= _conditions.maxGamesBetween);
    }
    // With the defaults, an interstitial shown at 100 s makes the next one due at 130 s, or sooner
    // once five more games have finished.
    return now - _lastInterstitialTime >= _conditions.interstitialDelay ||
           (_conditions.maxGamesBetween > 0 && _gamesSinceInterstitial >= _conditions.maxGamesBetween);
}

bool OmbrixSdk::ShowInterstitial(std::function<void()> onComplete, bool ignoreConditions, const std::string& type) {
    // ignoreConditions skips only the pacing; a fullscreen ad already showing, or no ad being
    // available, still refuses the request.
    const bool show = !_ads->IsShowingFullscreen() && (ignoreConditions || IsInterstitialDue()) &&
                      _ads->IsInterstitialAvailable();
    if (!show) {
        if (onComplete) onComplete();
        return false;
    }
    // The pacing restarts when the ad is opened, not when it closes. A refused request returns
    // above without touching this state, so an interstitial that was due stays due for the next
    // request.
    _interstitialShownOnce = true;
    _lastInterstitialTime = _clock->RealtimeSinceStartup();
    _gamesSinceInterstitial = 0;
    AnalyticsProperties properties;
    if (!type.empty()) properties["type"] = type;
    TrackCustomEvent("Interstitial Shown", properties);
    _ads->ShowInterstitial(std::move(onComplete));
    return true;
}

bool OmbrixSdk::IsMrecAvailable() { return _ads->IsMrecAvailable(); }
void OmbrixSdk::SetMrecVisible(bool visible) { _ads->SetMrecVisible(visible); }

void OmbrixSdk::GameStarted() { TrackCustomEvent("Game Started", {}); }

void OmbrixSdk::GameFinished(bool levelComplete, float score) {
    // The cast drops the fraction, so a score of 12.9 is recorded as 12.
    TrackCustomEvent("Game Finished", {{"levelComplete", levelComplete}, {"score", static_cast<int>(score)}});
    // Counted before the request so the game just finished is included: with maxGamesBetween at 5,
    // the fifth finish can show the ad rather than the sixth.
    ++_gamesSinceInterstitial;
    ShowInterstitial(nullptr, false);
}

void OmbrixSdk::TrackCustomEvent(const std::string& name, const AnalyticsProperties& properties) {
    // Read from storage for each event, so a changed session number is picked up at once; 0 is
    // used when none is stored.
    const int session = _storage->GetInt(SessionManager::SessionKey, 0);
    _analytics->Append(_clock->Timestamp(), session, name, properties);
}

void OmbrixSdk::NewProgressionEvent(const std::string& status, const std::string& part1, const std::string& part2,
                                    int score) {
    AnalyticsProperties properties{{"status", status}, {"progression01", part1}, {"progression02", part2}};
    // A score of 0 is still recorded; only negative values leave the property out.
    if (score >= 0) properties["score"] = score;
    TrackCustomEvent("Progression", properties);
}

std::optional<RemoteConfig::MRECInactivityAdsConfig> OmbrixSdk::GetMrecInactivityConfig() const {
    if (!remoteConfigEnabled) return std::nullopt;
    // The file is read and parsed again on each call, so edits to it take effect without a
    // restart.
    const std::filesystem::path path = Engine::Paths::DataDir() / RemoteConfigFileName;
    const std::optional<std::string> text = Engine::ReadFile(path);
    if (!text) return std::nullopt;
    try {
        const nlohmann::json document = Engine::ParseJson<nlohmann::json>(*text, path.string());
        const auto item = document.find("MRECInactivityAdsConfig");
        if (item == document.end()) return std::nullopt;
        RemoteConfig::MRECInactivityAdsConfig config;
        // A missing key keeps the struct's default, while a value of the wrong type throws and
        // ends in the JSON handler below, discarding the whole record.
        config.IsEnabled = item->value("IsEnabled", config.IsEnabled);
        config.InactityScreenMrecDuration = item->value("InactityScreenMrecDuration", config.InactityScreenMrecDuration);
        return config;
    } catch (const Engine::LoadError& e) {
        Engine::Log::Warning(std::string("remote configuration ignored: ") + e.what());
    } catch (const nlohmann::json::exception& e) {
        Engine::Log::Warning("remote configuration ignored: " + path.string() + ": " + e.what());
    }
    return std::nullopt;
}

std::string OmbrixSdk::GetPlayerCohort() { return ""; }

void OmbrixSdk::ShowCohortDebugMenu() {
    Engine::Log::Info("publisher: the local services assign no cohorts; the cohort debug menu has nothing to show");
}

void OmbrixSdk::ShowCrossPromo(std::function<void()> onSuccess, std::function<void()> onFailure) {
    if (_crossPromo->Show()) {
        if (onSuccess) onSuccess();
    } else if (onFailure) {
        onFailure();
    }
}

void OmbrixSdk::HideCrossPromo() { _crossPromo->Hide(); }

void OmbrixSdk::ShowPrivacySettings() {
    if (_privacy) _privacy->Show();
}

bool OmbrixSdk::IsChinaApp() const { return _build->IsChinaApp(); }

}  // namespace Corvane
