/*
 * Registers the configuration structs with the engine's reflection by pairing field names with
 * member pointers. GameConfig gathers sub-configs and plain tuning values, OmbrixABConfigMap lists
 * entries that tie a name to a GameConfig, and TestLevelConfig describes a test level on its own.
 * No ranges are set here, so limits are up to the code that reads the values, as
 * OmbrixABManager::InitConfig does for physics. The string is separate from the member it names:
 * renaming a member leaves the registered name as it was.
 */
#include "game/config/GameConfig.h"

#include "engine/data/Reflection.h"

using namespace Corvane;

// No field is marked required. InitConfig copes with odd numbers: a physicsFPS of 0 leaves the
// fixed step alone, and the other three are raised to their minimum.
BB_REFLECT(PhysicsConfig) {
    t.Field("physicsFPS", &PhysicsConfig::physicsFPS);
    t.Field("defaultSolverIterations", &PhysicsConfig::defaultSolverIterations);
    t.Field("defaultSolverVelocityIterations", &PhysicsConfig::defaultSolverVelocityIterations);
    t.Field("sleepThreshold", &PhysicsConfig::sleepThreshold);
}
BB_REFLECT(PerfectConfig) { t.Field("explodeNearest", &PerfectConfig::explodeNearest); }
BB_REFLECT(GameConfig) {
    using G = GameConfig;
    // The only required field of this record, since InitConfig has nothing to apply without it.
    // The other sub-configs may be absent, so code using them has to handle that; LevelManager,
    // for one, has no boss levels without a bossConfig and reports biome 0 without a biomeConfig.
    t.Field("physicsConfig", &G::physicsConfig).Required();
    t.Field("adsConfig", &G::adsConfig).Field("castleMaterialsConfig", &G::castleMaterialsConfig);
    t.Field("levelsConfig", &G::levelsConfig).Field("starsConfig", &G::starsConfig);
    t.Field("mapConfig", &G::mapConfig).Field("ragdollKnights", &G::ragdollKnights);
    t.Field("perfectConfig", &G::perfectConfig).Field("bossConfig", &G::bossConfig);
    t.Field("incrementalConfig", &G::incrementalConfig).Field("soundsConfig", &G::soundsConfig);
    t.Field("skinConfig", &G::skinConfig).Field("emoteConfig", &G::emoteConfig);
    t.Field("smokeConfig", &G::smokeConfig).Field("chestConfig", &G::chestConfig);
    t.Field("fragileBricksHealthConfig", &G::fragileBricksHealthConfig).Field("frenzyConfig", &G::frenzyConfig);
    t.Field("boostersConfig", &G::boostersConfig).Field("biomeConfig", &G::biomeConfig);
    t.Field("roofConfig", &G::roofConfig).Field("m_RvChestConfig", &G::m_RvChestConfig);

    t.Field("healthMultiplier", &G::healthMultiplier);
    t.Field("brickBreakDamageThreshold", &G::brickBreakDamageThreshold);
    t.Field("brickDestroyDamageThreshold", &G::brickDestroyDamageThreshold);
    t.Field("disableColliderSpeedThreshold", &G::disableColliderSpeedThreshold);
    t.Field("minBrickDamageAfterUnfreezing", &G::minBrickDamageAfterUnfreezing);
    t.Field("unfreezeAllOnWin", &G::unfreezeAllOnWin).Field("fixedExplosionRange", &G::fixedExplosionRange);
    t.Field("knockbackMultiplier", &G::knockbackMultiplier).Field("updatedBarrelTrigger", &G::updatedBarrelTrigger);
    t.Field("barrelExplodesOnDirectHit", &G::barrelExplodesOnDirectHit);
    t.Field("perfectBarrelExplosionDamage", &G::perfectBarrelExplosionDamage);
    t.Field("perfectBarrelExplosionRadius", &G::perfectBarrelExplosionRadius);
    t.Field("barrelExplosionDamage", &G::barrelExplosionDamage);
    t.Field("barrelExplosionRadius", &G::barrelExplosionRadius);
    t.Field("cannonballVelocity", &G::cannonballVelocity);
    t.Field("perfectCannonballVelocity", &G::perfectCannonballVelocity);
    t.Field("cannonballExplodeOnHit", &G::cannonballExplodeOnHit);
    t.Field("baseCannonballDamage", &G::baseCannonballDamage);
    t.Field("baseCannonballExplosion", &G::baseCannonballExplosion);
    t.Field("knightsAroundCannon", &G::knightsAroundCannon).Field("cannonballsBucket", &G::cannonballsBucket);
    t.Field("cursorSprite", &G::cursorSprite).Field("aimSprite", &G::aimSprite);
    t.Field("QTEInputSpeed", &G::QTEInputSpeed).Field("QTEbarPowerFactor", &G::QTEbarPowerFactor);
    // Tap aiming can also be forced at run time through OmbrixMarketingConfig::tapInput, so a
    // false here does not rule it out.
    t.Field("tapInput", &G::tapInput).Field("baseDestructionViewTime", &G::baseDestructionViewTime);
    // The spelling in the string is the registered name. Correcting it here would also change the
    // name that data has to use.
    t.Field("continousDestructionViewTime", &G::continousDestructionViewTime);
    t.Field("tapToContinueAfterShot", &G::tapToContinueAfterShot);
    t.Field("cameraStaysIfNoPerfect", &G::cameraStaysIfNoPerfect).Field("restartButton", &G::restartButton);
    t.Field("rewardedVideoCoinMultipler", &G::rewardedVideoCoinMultipler);
    t.Field("bulletsForRewarded", &G::bulletsForRewarded).Field("reviveTime", &G::reviveTime);
    t.Field("waterSplashes", &G::waterSplashes).Field("shadows", &G::shadows);
    t.Field("newOverviewCameraPosition", &G::newOverviewCameraPosition);
    t.Field("useOptimizationConfig", &G::useOptimizationConfig);
    t.Field("cheepUpdateQuantity", &G::cheepUpdateQuantity);
    t.Field("BrickDisappearRandRange", &G::BrickDisappearRandRange);
    t.Field("BrickDisappearRandNeeded", &G::BrickDisappearRandNeeded);
    t.Field("shouldUseNewUI", &G::shouldUseNewUI);
}
BB_REFLECT(ABTestConfigData) {
    // Required applies to the field registered just before it, so it is written twice to cover
    // both name and config. PickConfig still tests for a null record before using an entry.
    t.Field("name", &ABTestConfigData::name).Required().Field("config", &ABTestConfigData::config).Required();
}
// Order matters in this list: PickConfig takes the first entry whose name matches, ignoring case,
// and GetCurrentConfigId returns a position in it. With entries "default" and "B", picking "b"
// gives id 1.
BB_REFLECT(OmbrixABConfigMap) { t.Field("configs", &OmbrixABConfigMap::configs).Required(); }
// Nothing is required here, so a test level may fill in only some of the fields, and readers must
// expect the rest to be unset.
BB_REFLECT(TestLevelConfig) {
    using T = TestLevelConfig;
    t.Field("config", &T::config).Field("building", &T::building).Field("enviro", &T::enviro);
    t.Field("cannon", &T::cannon).Field("cannonBalls", &T::cannonBalls).Field("useCameraHills", &T::useCameraHills);
    t.Field("testLevel", &T::testLevel).Field("testedLevel", &T::testedLevel).Field("onlyOneLevel", &T::onlyOneLevel);
}
