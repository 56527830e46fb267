/*
 * Keeps the social record in storage and passes requests on to the platform operations a derived
 * service implements. The store is keyed by the game's ids, while the Request operations hand
 * platform ids to the service. Storage is written whether or not a player is signed in.
 */
#include "publisher/social/GameCenterManager.h"

#include "common/storage/PersistentStorage.h"
#include "engine/di/Injector.h"
#include "publisher/social/SocialConfigs.h"

namespace Corvane::GameCenter {

void GameCenterManager::InjectFields(Engine::Injector& in) {
    in.Get(_achievementConfig);
    in.Get(_leaderboardConfig);
    in.Get(_storage);
}

void GameCenterManager::RequestCompleteAchievement(const std::string& achievementId) {
    const std::optional<std::string> platformId = _achievementConfig->GetPlatformDependentId(achievementId);
    // An unknown achievement, or one with an empty platform id, stops here, before anything is
    // stored.
    if (!platformId || platformId->empty()) return;
    _storage->SetBool(ACHIEVEMENT_STORE_KEY + achievementId, true);
    if (IsUserAuthenticated()) CompleteAchievement(*platformId);
}

void GameCenterManager::RequestResetAchievements() {
    ResetAchievements();
    // The flags are overwritten with false rather than removed, which IsAchieved reads the same
    // way. Stored scores are left alone.
    for (const AchievementConfig::Definition& d : _achievementConfig->achievements)
        _storage->SetBool(ACHIEVEMENT_STORE_KEY + d.id, false);
}

void GameCenterManager::RequestReportScore(int64_t score, const std::string& scoreId) {
    // Holds the latest score, not the best: 7 followed by 4 leaves 4. It is written before the id
    // is looked up, so an id without a definition is stored too.
    _storage->SetLong(LEADERBOARD_STORE_KEY + scoreId, score);
    if (!IsUserAuthenticated()) return;
    if (const std::optional<std::string> platformId = _leaderboardConfig->GetPlatformDependentId(scoreId))
        ReportScore(score, *platformId);
}

bool GameCenterManager::IsAchieved(const std::string& achievementId) const {
    return _storage->GetBool(ACHIEVEMENT_STORE_KEY + achievementId, false);
}

void GameCenterManager::DefaultLeaderboardsSync() {
    for (const LeaderboardConfig::Definition& d : _leaderboardConfig->leaderboards)
        ReportScore(_storage->GetLong(LEADERBOARD_STORE_KEY + d.id, 0), d.id);
}

void GameCenterManager::OnAuthenticationSucceed() {
    SyncAchievements();
    SyncLeaderBoards();
}

}  // namespace Corvane::GameCenter
