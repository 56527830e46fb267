/*
 * Binds the booster catalogue's fields to their asset keys and finds a booster's sprite by its
 * slot.
 */
#include "boosters/BoostersConfig.h"

#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(BoostersConfig) {
    t.Field("boosters", &BoostersConfig::boosters).Field("baseCoinGain", &BoostersConfig::baseCoinGain);
    t.Field("m_BossCoinGain", &BoostersConfig::m_BossCoinGain);
    t.Field("spinMachineConfig", &BoostersConfig::spinMachineConfig);
}

std::string BoostersConfig::GetBoosterSpriteByType(ItemType type) const {
    // Null entries are passed over, so a gap in the list is harmless here.
    for (const auto& b : boosters)
        if (b && b->type == type) return b->m_NewUISprite;
    return {};
}
