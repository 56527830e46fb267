// Reports play to the social service: the level-completed leaderboard and the level achievements.
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class GameManager;

namespace GameCenter {

class GameCenterManager;
struct AchievementConfig;

/// Single service of the game scenes. Every level completion reports the level number to the leaderboard
/// "levelCompleted" (the platform call directly: nothing is stored). A completion with stars also completes
/// each achievement whose `completedLevel` is that level.
class SocialManager : public Engine::Injectable {
public:
    /// The leaderboard of completed levels.
    static constexpr const char* LevelCompletedLeaderboard = "levelCompleted";

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

    /// Handler of GameManager.OnLevelCompleted.
    void OnLevelCompleted(int level, int stars);

private:
    GameManager* _gameManager = nullptr;
    GameCenterManager* _centerManager = nullptr;
    AchievementConfig* _achievementConfig = nullptr;
    Engine::Subscription _levelCompleted;
};

}  // namespace GameCenter
}  // namespace Corvane
