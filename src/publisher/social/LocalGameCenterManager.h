// The social service of this platform: a local record that shows a toast at each new achievement.
#pragma once

#include <map>
#include <set>
#include <string>

#include "publisher/social/GameCenterManager.h"

namespace Corvane::GameCenter {

class SocialPanels;

/// The bound GameCenterManager. The player is signed in from the start (Inject runs Initialize, then
/// Authenticate). Its record of unlocked achievements starts from the store, so an achievement completed
/// again (or in a later run) shows no second toast; a new one shows a toast with its title. Scores keep the
/// best per leaderboard for the achievements window.
class LocalGameCenterManager final : public GameCenterManager {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

    void CompleteAchievement(const std::string& achievementId) override;
    void ReportScore(int64_t score, const std::string& scoreId) override;
    void Authenticate() override;
    bool IsUserAuthenticated() override { return _signedIn; }
    void ShowAchievementsWindow() override;
    /// The local service has no leaderboard screen (its button is never shown); logs the best scores.
    void ShowLeaderboardWindow() override;
    void ResetAchievements() override { _unlocked.clear(); }
    void SyncAchievements() override { DefaultAchievementSync(); }
    void SyncLeaderBoards() override { DefaultLeaderboardsSync(); }
    /// Reads the stored achievements into the service's record.
    void Initialize() override;

    /// Best score reported to `scoreId` (a platform or game id), 0 when none.
    int64_t BestScore(const std::string& scoreId) const;

private:
    SocialPanels* _panels = nullptr;
    std::set<std::string> _unlocked;
    std::map<std::string, int64_t> _best;
    bool _signedIn = false;
};

}  // namespace Corvane::GameCenter
