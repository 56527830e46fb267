/*
 * Acts as the social service inside the game itself, with its record held in memory. Injection
 * loads the stored achievements and then signs the player in, which runs the syncs. After that,
 * completions reach the player as toasts through SocialPanels, and scores are kept as a best value
 * per id.
 */
#include "publisher/social/LocalGameCenterManager.h"

#include <algorithm>

#include "common/storage/PersistentStorage.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "publisher/social/SocialConfigs.h"
#include "publisher/social/SocialPanels.h"
#include "publisher/social/SocialManager.h"

namespace Corvane::GameCenter {

void LocalGameCenterManager::InjectFields(Engine::Injector& in) {
    // The base call fills the configuration and storage pointers that Initialize uses.
    GameCenterManager::InjectFields(in);
    in.Get(_panels);
}

void LocalGameCenterManager::Inject() {
    Initialize();
    Authenticate();
}

void LocalGameCenterManager::Initialize() {
    // The set holds platform ids, since that is what CompleteAchievement receives; the store is
    // asked by game id.
    for (const AchievementConfig::Definition& d : _achievementConfig->achievements)
        if (IsAchieved(d.id)) _unlocked.insert(d.androidId);
}

void LocalGameCenterManager::Authenticate() {
    _signedIn = true;
    OnAuthenticationSucceed();
}

void LocalGameCenterManager::CompleteAchievement(const std::string& achievementId) {
    // insert reports false for an id already in the set, so a repeat ends here without a toast.
    // The search below turns the platform id back into its definition to get the title.
    if (!_unlocked.insert(achievementId).second) return;
    for (const AchievementConfig::Definition& d : _achievementConfig->achievements) {
        if (d.androidId != achievementId) continue;
        Engine::Log::Info("achievement unlocked: " + d.id);
        _panels->ShowToast(d.title.empty() ? d.id : d.title);
        return;
    }
}

void LocalGameCenterManager::ReportScore(int64_t score, const std::string& scoreId) {
    int64_t& best = _best[scoreId];
    // A new entry starts at 0, so a negative score leaves 0. Reports of 12 and then 5 keep 12.
    best = std::max(best, score);
}

int64_t LocalGameCenterManager::BestScore(const std::string& scoreId) const {
    auto it = _best.find(scoreId);
    return it == _best.end() ? 0 : it->second;
}

void LocalGameCenterManager::ShowAchievementsWindow() {
    std::vector<SocialPanels::Row> rows;
    for (const AchievementConfig::Definition& d : _achievementConfig->achievements)
        rows.push_back({d.title.empty() ? d.id : d.title, _unlocked.count(d.androidId) > 0});
    _panels->ShowWindow(rows, BestScore(SocialManager::LevelCompletedLeaderboard));
}

void LocalGameCenterManager::ShowLeaderboardWindow() {
    for (const auto& [id, score] : _best) Engine::Log::Info("leaderboard " + id + ": " + std::to_string(score));
}

}  // namespace Corvane::GameCenter
