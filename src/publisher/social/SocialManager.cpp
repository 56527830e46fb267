/*
 * Turns level completions into leaderboard reports and achievement requests. Inject subscribes to
 * the game manager's event, and the handler does the rest.
 */
#include "publisher/social/SocialManager.h"

#include "engine/di/Injector.h"
#include "game/GameManager.h"
#include "publisher/social/GameCenterManager.h"
#include "publisher/social/SocialConfigs.h"

namespace Corvane::GameCenter {

void SocialManager::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_centerManager);
    in.Get(_achievementConfig);
}

void SocialManager::Inject() {
    _levelCompleted = _gameManager->OnLevelCompleted.Subscribe(
        [this](int level, int stars, int, int, int) { OnLevelCompleted(level, stars); });
}

void SocialManager::OnLevelCompleted(int level, int stars) {
    _centerManager->ReportScore(level, LevelCompletedLeaderboard);
    // A completion without stars still counts for the leaderboard: level 10 with 0 stars reports
    // 10 and unlocks nothing.
    if (stars <= 0) return;
    // The stored flag is checked first, so replaying a level makes no second request.
    for (const AchievementConfig::Definition& d : _achievementConfig->achievements)
        if (d.completedLevel == level && !_centerManager->IsAchieved(d.id)) _centerManager->RequestCompleteAchievement(d.id);
}

}  // namespace Corvane::GameCenter
