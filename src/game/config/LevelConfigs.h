// The authored level lists: castles, environments, boss castles, brick materials and the level-map switch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/CannonballsCount.h"

namespace Corvane {

/// One castle of the level list.
struct BuildingData {
    /// Resource path of the castle template.
    std::string buildingPath;
    /// Budget per cannon placement index, used cyclically.
    std::vector<CannonballsCount> cannonballsCount;
};

/// One environment (island or hill with its cannon placements).
struct EnviroData {
    /// Resource path of the environment template.
    std::string enviroPath;
    /// Show the hills near the cannon.
    bool useCameraHills = false;
    /// Skybox of this environment, or none for the default one.
    std::shared_ptr<Engine::Material> skyboxMaterial;
};

/// The ordinary levels: castles and environments, cycled through as levels grow. Levels are 1-based.
struct LevelsConfig {
    virtual ~LevelsConfig() = default;
    bool isVisualResskined = false;
    std::vector<BuildingData> castles;
    std::vector<EnviroData> enviros;
    std::shared_ptr<Engine::Material> defaultSkyboxMaterial;

    /// (level - 1) mod castle count.
    int GetBuildingId(int level) const;
    /// The castle slot's index into the environments: environments follow castles, not levels.
    int GetEnviromentId(int level) const;
    /// How many times the castle list was played through before `level`: the cannon placement.
    int GetCannonId(int level) const;
    const BuildingData& GetBuildingData(int level) const { return castles[static_cast<size_t>(GetBuildingId(level))]; }
    const EnviroData& GetEnviromentData(int level) const { return enviros[static_cast<size_t>(GetEnviromentId(level))]; }
    /// The budget entry of `building` for this level's placement.
    CannonballsCount GetCannonballsForCannon(const BuildingData& building, int level) const;
};

/// Boss castles, every `levelsInterval` levels, with their own castle and environment lists.
struct BossConfig : LevelsConfig {
    int levelsInterval = 0;
    std::shared_ptr<Engine::Material> material;
    bool hasKingOnTheCastle = false;

    /// level mod interval = 0; an interval of 0 gives no boss levels.
    bool IsBossLevel(int level) const;
    /// (level div interval) div (boss environments x boss castles) - 1: negative for the first bosses when
    /// there are several boss combinations.
    int GetBossCannonId(int level) const;
    /// The budget entry of `building` for a boss level; a negative id uses entry 0 (the first bosses when
    /// there are several boss combinations).
    CannonballsCount GetBossCannonballsForCannon(const BuildingData& building, int level) const;
};

/// Brick materials used cyclically by level.
struct CastleMaterialsConfig {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::shared_ptr<Engine::Material> defaultActiveMaterial;
    /// Entry (level - 1) mod count.
    std::shared_ptr<Engine::Material> GetBricksMaterial(int level) const;
};

/// No fields: its presence turns the level-map flows on.
struct MapConfig {};

}  // namespace Corvane
