#include "progression/ChestConfigs.h"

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
}
