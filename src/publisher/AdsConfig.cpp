/*
 * Registers the three interstitial pacing fields with reflection, each under its own member name.
 */
#include "publisher/AdsConfig.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::AdsConfig) {
    using A = Corvane::AdsConfig;
    t.Field("firstDelay", &A::firstDelay).Field("interstitialDelay", &A::interstitialDelay);
    t.Field("maxGamesBetween", &A::maxGamesBetween);
}
