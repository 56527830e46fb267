/*
 * Binds the fragile brick settings to their asset field names, marking both thresholds as required
 * but not the material or particle.
 */
#include "destruction/FragileBricksConfig.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::FragileBricksConfig) {
    using F = Corvane::FragileBricksConfig;
    t.Field("breakDamageThreshold", &F::breakDamageThreshold).Required();
    t.Field("destroyDamageThreshold", &F::destroyDamageThreshold).Required();
    t.Field("material", &F::material).Field("destroPatricle", &F::destroPatricle);
}
