// Achievements and leaderboard scores: kept in the store and forwarded to the platform's social service.
#pragma once

#include <cstdint>
#include <string>

#include "engine/di/Injectable.h"

namespace Corvane {
namespace Common {
class PersistentStorage;
}

namespace GameCenter {

struct AchievementConfig;
struct LeaderboardConfig;

/// What the game asks of a social service.
class ISocialManager {
public:
    virtual ~ISocialManager() = default;
    /// Marks the achievement `achievementId` (the game's id) achieved.
    virtual void RequestCompleteAchievement(const std::string& achievementId) = 0;
    /// Marks every configured achievement not achieved.
    virtual void RequestResetAchievements() = 0;
    /// Stores and reports a score of the leaderboard `scoreId` (the game's id).
    virtual void RequestReportScore(int64_t score, const std::string& scoreId) = 0;
    /// Opens the achievements screen.
    virtual void ShowAchievementsWindow() = 0;
    /// Opens the leaderboards screen.
    virtual void ShowLeaderboardWindow() = 0;
};

/// Base of the social services. The Request operations keep the store's record ("crv.ach." + id,
/// "crv.leaderboard." + id) whoever is signed in; the platform operations reach the service itself.
class GameCenterManager : public Engine::Injectable, public ISocialManager {
public:
    /// Store key prefix of an achievement's flag.
    static constexpr const char* ACHIEVEMENT_STORE_KEY = "crv.ach.";
    /// Store key prefix of a leaderboard's last score.
    static constexpr const char* LEADERBOARD_STORE_KEY = "crv.leaderboard.";

    void InjectFields(Engine::Injector& in) override;

    void RequestCompleteAchievement(const std::string& achievementId) override;
    void RequestResetAchievements() override;
    void RequestReportScore(int64_t score, const std::string& scoreId) override;
    /// True when the store records `achievementId` as achieved.
    bool IsAchieved(const std::string& achievementId) const;

    // --- platform operations ---
    /// Unlocks the achievement of platform id `achievementId` on the platform.
    virtual void CompleteAchievement(const std::string& achievementId) = 0;
    /// Reports a score to the leaderboard of platform id `scoreId`.
    virtual void ReportScore(int64_t score, const std::string& scoreId) = 0;
    /// Signs the player in.
    virtual void Authenticate() = 0;
    /// True while a player is signed in.
    virtual bool IsUserAuthenticated() = 0;
    void ShowAchievementsWindow() override = 0;
    void ShowLeaderboardWindow() override = 0;
    /// Resets the platform's achievements.
    virtual void ResetAchievements() = 0;
    /// Brings the platform's achievements up to date.
    virtual void SyncAchievements() = 0;
    /// Brings the platform's leaderboards up to date.
    virtual void SyncLeaderBoards() = 0;
    /// Prepares the platform service.
    virtual void Initialize() {}

protected:
    /// Achievements need no push: the platform keeps its own record.
    void DefaultAchievementSync() {}
    /// Reports every configured leaderboard's stored score (0 when none) under its game id.
    void DefaultLeaderboardsSync();
    /// Runs both syncs.
    void OnAuthenticationSucceed();

    AchievementConfig* _achievementConfig = nullptr;
    LeaderboardConfig* _leaderboardConfig = nullptr;
    Common::PersistentStorage* _storage = nullptr;
};

}  // namespace GameCenter
}  // namespace Corvane
