// Composition of the social services: the two definition assets and the local social service.
#pragma once

#include <memory>

#include "boot/installers/AssetInstaller.h"

namespace Corvane::GameCenter {

struct AchievementConfig;
struct LeaderboardConfig;

/// Asset installer of the game scenes: binds the definitions, the single GameCenterManager (the local
/// service) and SocialManager.
class GameCenterInstaller : public AssetInstaller {
public:
    /// The achievement definitions.
    std::shared_ptr<AchievementConfig> achievementConfig;
    /// The leaderboard definitions.
    std::shared_ptr<LeaderboardConfig> leaderboardConfig;

    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane::GameCenter
