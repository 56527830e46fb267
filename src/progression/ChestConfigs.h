// The chest configurations: the star chest, the menu video chest and the chests standing in levels.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/Template.h"
#include "progression/RewardData.h"
#include "ui/CameraSetting.h"

namespace Corvane {

/// The star chest (`GameConfig.starsConfig`): stars needed per chest, its model and weighted rewards.
/// Without it won levels give one star and no stars are stored.
struct StarsConfig {
    int starsForChest = 0;
    std::shared_ptr<Engine::Template> chestTemplate;
    CameraSetting m_CameraSetting;
    std::vector<ChestReward> rewards;
    /// Weighted draw over `rewards` with the engine's global random source; throws std::invalid_argument when
    /// the weights do not sum to a positive total.
    RewardData GetRandomReward() const;
};

/// The menu chest opened by a rewarded video (`GameConfig.m_RvChestConfig`).
struct RVChestConfig {
    CameraSetting m_CameraSettings;
    std::shared_ptr<Engine::Template> m_Chest;
    /// Drawn uniformly.
    std::vector<RewardData> m_CoinRewards;
    /// Uniform draw over `m_CoinRewards`; throws std::invalid_argument when the list is empty.
    RewardData GetRandomReward() const;
};

/// Chests standing in levels (`GameConfig.chestConfig`): the particles they spawn.
struct ChestConfig {
    /// Chest model; not read by play.
    std::shared_ptr<Engine::Template> chestTemplate;
    /// Not read by play.
    int coinsForChest = 0;
    std::shared_ptr<Engine::Template> hitParticle;
    std::shared_ptr<Engine::Template> shineParticle;
};

}  // namespace Corvane
