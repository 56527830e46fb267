#include "destruction/EmoteConfig.h"

#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(GameEventType) { t.Field("priority", &GameEventType::priority); }
BB_REFLECT(SoldierAttitude) {}
BB_REFLECT(EmoteConfigEntry) {
    t.Field("gameEvent", &EmoteConfigEntry::gameEvent).Field("soldierAttitude", &EmoteConfigEntry::soldierAttitude);
    t.Field("emotes", &EmoteConfigEntry::emotes);
}
BB_REFLECT(EmoteConfig) {
    t.Field("emoteDuration", &EmoteConfig::emoteDuration).Field("emoteDelay", &EmoteConfig::emoteDelay);
    t.Field("bigDamageTreshold", &EmoteConfig::bigDamageTreshold);
    t.Field("multipleMissTreshold", &EmoteConfig::multipleMissTreshold).Field("entries", &EmoteConfig::entries);
}
