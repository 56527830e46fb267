/*
 * Exposes the gauge gain factors and the volley size to reflection, each under its member name.
 */
#include "shooting/FrenzyConfig.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::FrenzyConfig) {
    using F = Corvane::FrenzyConfig;
    t.Field("baseFrenzyPerBrick", &F::baseFrenzyPerBrick);
    t.Field("frenzyMultiplierPerDamage", &F::frenzyMultiplierPerDamage);
    t.Field("frenzyCannonballs", &F::frenzyCannonballs);
}
