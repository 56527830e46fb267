// One rewarded-video offer of the game: availability, the video, and its analytics funnel in one place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/di/Injectable.h"

namespace Corvane {

class LevelManager;
class OmbrixABManager;
class OmbrixAdsManager;
class OmbrixAnalyticsManager;

/// The properties one funnel event of a placement carries.
enum RewardedProperty : uint8_t {
    RvNone = 0,
    RvPlacement = 1,  ///< "placement": the offer's name
    RvBossLevel = 2,  ///< "bossLevel": the current level is a boss level
    RvNewUI = 4,      ///< "newUI": the configuration's shouldUseNewUI
};

/// A placement and the properties of its "RV Chance", "RV Started" and result events.
struct RewardedPlacement {
    /// The "placement" value.
    const char* placement;
    /// Properties of "RV Chance" (RvNone: the placement sends none).
    uint8_t chance;
    /// Properties of "RV Started".
    uint8_t started;
    /// Properties of "RV Watched" / "RV Skipped".
    uint8_t result;
    /// "RV Started" is sent from the completion callback, just before the result event.
    bool startedAfterVideo = false;
};

/// The game's placements.
namespace RewardedPlacements {
inline constexpr RewardedPlacement Revive{"revive", RvPlacement | RvBossLevel, RvPlacement | RvBossLevel,
                                          RvPlacement | RvBossLevel};
inline constexpr RewardedPlacement MultiplyCoins{"MultiplyCoins", RvPlacement | RvBossLevel | RvNewUI,
                                                 RvPlacement | RvBossLevel | RvNewUI, RvPlacement};
inline constexpr RewardedPlacement DoubleChest{"doubleChest", RvPlacement, RvPlacement, RvPlacement};
inline constexpr RewardedPlacement RVChest{"RVChest", RvNone, RvPlacement, RvPlacement, true};
inline constexpr RewardedPlacement Frenzy{"frenzy", RvPlacement, RvPlacement, RvPlacement};
inline constexpr RewardedPlacement Spin{"spin", RvPlacement, RvPlacement, RvPlacement};
inline constexpr RewardedPlacement RandomBooster{"randomBooster", RvPlacement | RvBossLevel, RvPlacement | RvBossLevel,
                                                 RvPlacement | RvBossLevel};
inline constexpr RewardedPlacement SkipLevel{"SkipLevel", RvNone, RvPlacement | RvBossLevel | RvNewUI, RvPlacement};
}  // namespace RewardedPlacements

/// Single service of the game scenes that the offers go through. Chance sends "RV Chance" when a video is
/// available; Show sends "RV Started", shows the video through OmbrixAdsManager and sends "RV Watched" or
/// "RV Skipped" before the offer's own callback runs.
class RewardedVideoOffer : public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;

    /// True when a video is available; then sends "RV Chance" for `offer` (unless it sends none, or
    /// `properties` overrides its set with RvNone).
    bool Chance(const RewardedPlacement& offer, int properties = -1);
    /// Sends "RV Started", shows the video and reports the result; `onComplete(watched)` runs last.
    void Show(const RewardedPlacement& offer, std::function<void(bool)> onComplete);
    /// Adds the properties of `set` for `offer` to the next analytics event.
    void AddProperties(const RewardedPlacement& offer, uint8_t set);

private:
    OmbrixAdsManager* _ads = nullptr;
    OmbrixAnalyticsManager* _analytics = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
};

}  // namespace Corvane
