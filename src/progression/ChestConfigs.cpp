/*
 * Registers the chest configurations and answers their two questions: which reward a chest gives,
 * and whether a level carries one. The star chest draws by weight, the menu chest evenly.
 */
#include "progression/ChestConfigs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(StarsConfig) {
    t.Field("starsForChest", &StarsConfig::starsForChest).Field("chestTemplate", &StarsConfig::chestTemplate);
    t.Field("m_CameraSetting", &StarsConfig::m_CameraSetting).Field("rewards", &StarsConfig::rewards);
}
BB_REFLECT(RVChestConfig) {
    t.Field("m_CameraSettings", &RVChestConfig::m_CameraSettings).Field("m_Chest", &RVChestConfig::m_Chest);
    t.Field("m_CoinRewards", &RVChestConfig::m_CoinRewards);
}
BB_REFLECT(ChestConfig) {
    t.Field("chestTemplate", &ChestConfig::chestTemplate).Field("coinsForChest", &ChestConfig::coinsForChest);
    t.Field("hitParticle", &ChestConfig::hitParticle).Field("shineParticle", &ChestConfig::shineParticle);
    t.Field("levels", &ChestConfig::levels);
}

RewardData StarsConfig::GetRandomReward() const {
    int total = 0;
    for (const ChestReward& entry : rewards) total += entry.weight;
    const int r = Engine::Random::Range(0, total);
    int running = 0;
    for (const ChestReward& entry : rewards) {
        // Each entry owns as many values of r as its weight. With weights 5, 3 and 2, r runs from
        // 0 to 9, and r = 6 passes the first entry (6 < 5 fails) and picks the second (6 < 8). An
        // entry of weight 0 is not picked.
        running += entry.weight;
        if (r < running) return entry.reward;
    }
    // An empty list ends here too, as no entry is there to return.
    throw std::invalid_argument("star chest rewards need a positive total weight");
}

RewardData RVChestConfig::GetRandomReward() const {
    if (m_CoinRewards.empty()) throw std::invalid_argument("the menu chest has no rewards");
    return m_CoinRewards[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_CoinRewards.size())))];
}

bool ChestConfig::PlacesChest(int level) const {
    return chestTemplate && std::find(levels.begin(), levels.end(), level) != levels.end();
}
