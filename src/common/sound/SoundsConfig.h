// Every clip the game plays, by role.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClipAsset.h"

namespace Corvane {

/// Configuration asset (`GameConfig.soundsConfig`). Clips are asset paths ("sounds/shot_normal").
struct SoundsConfig {
    using Clip = std::shared_ptr<Engine::AudioClip>;
    Clip aimingLoop, aimingOut, shotNormal, shotPerfect, explosionBoosterShot, shotMissed;
    Clip cannonballPerfectFlying, cannonballChargingPerfect, laserShot;
    Clip explosionTntNormal, explosionTntPerfect, explosionTntTriggered;
    Clip hitCannonball, explosionCannonball, explosionBoosterExplosion;
    Clip rumbleNormal, rumbleExplosion, rumblePerfectExplosion;
    std::vector<Clip> singleRumbles, ingameAmbientSounds, mapAmbientSounds;
    Clip startGameJingle, wonGameJingle, lostGameJingle, openMapJingle, spendCoins;
};

}  // namespace Corvane
