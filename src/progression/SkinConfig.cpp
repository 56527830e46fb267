/*
 * Registers the fields of a skin and of the skin list under string names for the engine's
 * reflection; each name is a separate string, so renaming a member leaves it unchanged.
 */
#include "progression/SkinConfig.h"

#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(SkinData) {
    t.Field("name", &SkinData::name).Field("cannonTemplate", &SkinData::cannonTemplate);
    t.Field("cannonBallView", &SkinData::cannonBallView).Field("perfectCannonBallView", &SkinData::perfectCannonBallView);
    t.Field("destructionTemplate", &SkinData::destructionTemplate);
    t.Field("perfectDestructionTemplate", &SkinData::perfectDestructionTemplate);
    t.Field("shopSprite", &SkinData::shopSprite).Field("requiredLevel", &SkinData::requiredLevel);
}
BB_REFLECT(SkinConfig) { t.Field("skins", &SkinConfig::skins); }
