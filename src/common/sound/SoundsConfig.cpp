/*
 * Registers the clips and clip lists of SoundsConfig with the reflection system under their member
 * names, so that a configuration asset can fill them. SoundsController and UIButtonSound then
 * share the loaded object.
 */
#include "common/sound/SoundsConfig.h"

#include "engine/data/Reflection.h"

// None of these fields is marked as required. A new clip needs both a member in the struct and an
// entry here.
BB_REFLECT(Corvane::SoundsConfig) {
    using S = Corvane::SoundsConfig;
    t.Field("aimingLoop", &S::aimingLoop).Field("aimingOut", &S::aimingOut).Field("shotNormal", &S::shotNormal);
    t.Field("shotPerfect", &S::shotPerfect).Field("explosionBoosterShot", &S::explosionBoosterShot);
    t.Field("shotMissed", &S::shotMissed).Field("cannonballPerfectFlying", &S::cannonballPerfectFlying);
    t.Field("cannonballChargingPerfect", &S::cannonballChargingPerfect).Field("laserShot", &S::laserShot);
    t.Field("explosionTntNormal", &S::explosionTntNormal).Field("explosionTntPerfect", &S::explosionTntPerfect);
    t.Field("explosionTntTriggered", &S::explosionTntTriggered).Field("hitCannonball", &S::hitCannonball);
    t.Field("explosionCannonball", &S::explosionCannonball);
    t.Field("explosionBoosterExplosion", &S::explosionBoosterExplosion).Field("rumbleNormal", &S::rumbleNormal);
    t.Field("rumbleExplosion", &S::rumbleExplosion).Field("rumblePerfectExplosion", &S::rumblePerfectExplosion);
    // SoundsController picks one clip at random from singleRumbles, but loops the clips of an
    // ambience list all together.
    t.Field("singleRumbles", &S::singleRumbles).Field("ingameAmbientSounds", &S::ingameAmbientSounds);
    t.Field("mapAmbientSounds", &S::mapAmbientSounds).Field("startGameJingle", &S::startGameJingle);
    t.Field("wonGameJingle", &S::wonGameJingle).Field("lostGameJingle", &S::lostGameJingle);
    t.Field("openMapJingle", &S::openMapJingle).Field("spendCoins", &S::spendCoins);
}
