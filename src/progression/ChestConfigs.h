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

/// Chests standing in levels (`GameConfig.chestConfig`): which levels place one on their castle, the chest,
/// what it pays when a blast reaches it and the particles it spawns.
struct ChestConfig {
    /// The chest placed on the castle (with its rigid body and ChestSpawner).
    std::shared_ptr<Engine::Template> chestTemplate;
    /// Coins a level chest pays when a blast reaches it.
    int coinsForChest = 0;
    std::shared_ptr<Engine::Template> hitParticle;
    std::shared_ptr<Engine::Template> shineParticle;
    /// The levels whose castle carries a chest.
    std::vector<int> levels;
    /// True when `level` is listed and a chest is set.
    bool PlacesChest(int level) const;
};

}  // namespace Corvane
