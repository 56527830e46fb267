/*
 * Exposes the roof style list and each style's material to the reflection system.
 */
#include "destruction/RoofTopStyleConfig.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::RoofTopStyle) { t.Field("material", &Corvane::RoofTopStyle::material); }
BB_REFLECT(Corvane::RoofTopStyleConfig) { t.Field("roofStyles", &Corvane::RoofTopStyleConfig::roofStyles); }
