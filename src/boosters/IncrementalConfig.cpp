#include "boosters/IncrementalConfig.h"

#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(PerkLevelData) {
    t.Field("purchaseCost", &PerkLevelData::purchaseCost).Field("perkValue", &PerkLevelData::perkValue);
}
BB_REFLECT(PerkConfig) {
    t.Field("perkName", &PerkConfig::perkName).Field("valueFormat", &PerkConfig::valueFormat);
    t.Field("description", &PerkConfig::description);
    t.Field("descriptionDecimalPlaces", &PerkConfig::descriptionDecimalPlaces);
    t.Field("perkLevels", &PerkConfig::perkLevels);
}
BB_REFLECT(PowerPerkConfig) { t.Base<PerkConfig>(); }
BB_REFLECT(RadiusPerkConfig) { t.Base<PerkConfig>(); }
BB_REFLECT(BonusCoinsPerkConfig) { t.Base<PerkConfig>(); }
BB_REFLECT(IdleCoinsPerkConfig) {
    t.Base<PerkConfig>().Field("minimumMinutesToClaim", &IdleCoinsPerkConfig::minimumMinutesToClaim);
}
BB_REFLECT(IncrementalConfig) {
    t.Field("perks", &IncrementalConfig::perks);
    t.Field("bricksHealthIncreasePerLevel", &IncrementalConfig::bricksHealthIncreasePerLevel);
    t.Field("baseIdleCoins", &IncrementalConfig::baseIdleCoins).Field("baseCoinsGain", &IncrementalConfig::baseCoinsGain);
}
