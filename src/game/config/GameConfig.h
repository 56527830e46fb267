// All tuning of play in one record, plus references to one sub-configuration per feature.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boosters/BoostersConfig.h"
#include "boosters/IncrementalConfig.h"
#include "common/sound/SoundsConfig.h"
#include "destruction/EmoteConfig.h"
#include "destruction/FragileBricksConfig.h"
#include "destruction/RagdollKnightsConfig.h"
#include "destruction/RoofTopStyleConfig.h"
#include "destruction/SmokeConfig.h"
#include "engine/data/Template.h"
#include "environment/BiomeConfig.h"
#include "game/CannonballsCount.h"
#include "game/config/LevelConfigs.h"
#include "progression/ChestConfigs.h"
#include "progression/SkinConfig.h"
#include "publisher/AdsConfig.h"
#include "shooting/FrenzyConfig.h"

namespace Corvane {

/// Physics settings applied to the engine when a configuration becomes current.
struct PhysicsConfig {
    int physicsFPS = 50;
    int defaultSolverIterations = 6;
    int defaultSolverVelocityIterations = 3;
    float sleepThreshold = 0.02f;
};

/// Its presence enables perfect shots (a predicted hit on an explosive barrel).
struct PerfectConfig {
    /// A barrel perfect-exploding from a direct hit also perfect-explodes its nearest barrel.
    bool explodeNearest = false;
};

/// One complete set of rules. A missing sub-configuration switches its feature off. Services take the
/// current one from OmbrixABManager::GetCurrentConfig() in their Inject and keep it.
class GameConfig {
public:
    std::shared_ptr<PhysicsConfig> physicsConfig;
    std::shared_ptr<AdsConfig> adsConfig;
    std::shared_ptr<CastleMaterialsConfig> castleMaterialsConfig;
    std::shared_ptr<LevelsConfig> levelsConfig;
    std::shared_ptr<StarsConfig> starsConfig;
    std::shared_ptr<MapConfig> mapConfig;
    std::shared_ptr<RagdollKnightsConfig> ragdollKnights;
    std::shared_ptr<PerfectConfig> perfectConfig;
    std::shared_ptr<BossConfig> bossConfig;
    std::shared_ptr<IncrementalConfig> incrementalConfig;
    std::shared_ptr<SoundsConfig> soundsConfig;
    std::shared_ptr<SkinConfig> skinConfig;
    std::shared_ptr<EmoteConfig> emoteConfig;
    std::shared_ptr<SmokeConfig> smokeConfig;
    std::shared_ptr<ChestConfig> chestConfig;
    std::shared_ptr<FragileBricksConfig> fragileBricksHealthConfig;
    std::shared_ptr<FrenzyConfig> frenzyConfig;
    std::shared_ptr<BoostersConfig> boostersConfig;
    std::shared_ptr<BiomeConfig> biomeConfig;
    std::shared_ptr<RoofTopStyleConfig> roofConfig;
    std::shared_ptr<RVChestConfig> m_RvChestConfig;

    float healthMultiplier = 1.0f;
    float brickBreakDamageThreshold = 0.0f;
    float brickDestroyDamageThreshold = 0.0f;
    float disableColliderSpeedThreshold = 0.0f;
    float minBrickDamageAfterUnfreezing = 0.0f;
    bool unfreezeAllOnWin = false;
    bool fixedExplosionRange = false;
    float knockbackMultiplier = 300.0f;
    bool updatedBarrelTrigger = false;
    bool barrelExplodesOnDirectHit = false;
    float perfectBarrelExplosionDamage = 8.0f;
    float perfectBarrelExplosionRadius = 4.0f;
    float barrelExplosionDamage = 6.0f;
    float barrelExplosionRadius = 3.5f;
    float cannonballVelocity = 50.0f;
    float perfectCannonballVelocity = 50.0f;
    bool cannonballExplodeOnHit = true;
    float baseCannonballDamage = 4.0f;
    float baseCannonballExplosion = 3.0f;
    bool knightsAroundCannon = false;
    bool cannonballsBucket = false;
    std::string cursorSprite;  ///< sprite name, "" for none
    std::string aimSprite;     ///< sprite name, "" for none
    float QTEInputSpeed = 2.0f;
    float QTEbarPowerFactor = 1.35f;
    bool tapInput = false;
    float baseDestructionViewTime = 3.0f;
    float continousDestructionViewTime = 1.0f;
    bool tapToContinueAfterShot = false;
    bool cameraStaysIfNoPerfect = false;
    bool restartButton = false;
    int rewardedVideoCoinMultipler = 2;
    int bulletsForRewarded = 3;
    float reviveTime = 5.0f;
    bool waterSplashes = false;
    bool shadows = false;
    bool newOverviewCameraPosition = false;
    bool useOptimizationConfig = false;
    int cheepUpdateQuantity = 100;
    int BrickDisappearRandRange = 10;
    int BrickDisappearRandNeeded = 3;
    bool shouldUseNewUI = false;
};

/// A named GameConfig of the A/B map.
struct ABTestConfigData {
    std::string name;
    std::shared_ptr<GameConfig> config;
};

/// The configurations offered to player groups; one must be named "default" (any letter case).
struct OmbrixABConfigMap {
    std::vector<ABTestConfigData> configs;
};

/// A single castle and environment played instead of the level list (test set-ups only).
struct TestLevelConfig {
    std::shared_ptr<GameConfig> config;  ///< not read
    std::shared_ptr<Engine::Template> building;
    std::shared_ptr<Engine::Template> enviro;
    int cannon = 0;
    CannonballsCount cannonBalls;
    bool useCameraHills = false;
    bool testLevel = false;
    int testedLevel = 0;
    bool onlyOneLevel = false;
};

}  // namespace Corvane
