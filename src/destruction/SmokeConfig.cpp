/*
 * Exposes the smoke template and the limits for grouping rubble to the reflection system, under
 * their member names.
 */
#include "destruction/SmokeConfig.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::SmokeConfig) {
    using S = Corvane::SmokeConfig;
    t.Field("smokeTemplate", &S::smokeTemplate).Field("maxRubbleRadius", &S::maxRubbleRadius);
    t.Field("minBricksToRubbleSmoke", &S::minBricksToRubbleSmoke);
    t.Field("maxVelocityToJoinRubble", &S::maxVelocityToJoinRubble);
}
