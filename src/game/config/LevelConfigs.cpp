/*
 * Turns an ever-growing level number into indices of finite lists, and registers the configuration
 * fields for reflection. Castle, environment and cannon placement derive from level - 1 and the
 * castle count, so a change in the length of the castle list shifts all three for later levels.
 * Boss placement is derived from the level divided by the boss interval instead. No state is kept
 * between calls.
 */
#include "game/config/LevelConfigs.h"

#include <algorithm>

#include "engine/data/Reflection.h"

namespace Corvane {
namespace {
// Lists are authored non-empty; a mod by zero would be undefined, so an empty list reads as one slot.
int Count(size_t n) { return std::max(1, static_cast<int>(n)); }
}  // namespace

int LevelsConfig::GetBuildingId(int level) const { return (level - 1) % Count(castles.size()); }

// With 5 castles and 2 environments, level 5 is slot 4 and level 6 is slot 0, so both use
// environment 0.
int LevelsConfig::GetEnviromentId(int level) const { return GetBuildingId(level) % Count(enviros.size()); }

int LevelsConfig::GetCannonId(int level) const { return (level - 1) / Count(castles.size()); }

CannonballsCount LevelsConfig::GetCannonballsForCannon(const BuildingData& building, int level) const {
    const int id = GetCannonId(level);
    // The placement wraps over the budgets: with 5 castles and 3 budgets, level 16 has placement 3
    // and takes entry 0 again.
    return building.cannonballsCount[static_cast<size_t>(id % Count(building.cannonballsCount.size()))];
}

bool BossConfig::IsBossLevel(int level) const { return levelsInterval != 0 && level % levelsInterval == 0; }

int BossConfig::GetBossCannonId(int level) const {
    if (levelsInterval == 0) return -1;
    // Both divisions drop the remainder: with interval 5 and 2 x 3 combinations, level 25 gives 5
    // / 6 - 1 = -1, level 30 gives 0 and level 60 gives 1.
    return (level / levelsInterval) / Count(enviros.size() * castles.size()) - 1;
}

CannonballsCount BossConfig::GetBossCannonballsForCannon(const BuildingData& building, int level) const {
    const int id = std::max(0, GetBossCannonId(level));
    return building.cannonballsCount[static_cast<size_t>(id % Count(building.cannonballsCount.size()))];
}

std::shared_ptr<Engine::Material> CastleMaterialsConfig::GetBricksMaterial(int level) const {
    // An empty list has no entry 0 to fall back on, so it gives null.
    if (materials.empty()) return nullptr;
    return materials[static_cast<size_t>((level - 1) % static_cast<int>(materials.size()))];
}

}  // namespace Corvane

using namespace Corvane;

BB_REFLECT(CannonballsCount) {
    t.Field("star1", &CannonballsCount::star1).Field("star2", &CannonballsCount::star2);
    t.Field("star3", &CannonballsCount::star3);
}
BB_REFLECT(BuildingData) {
    t.Field("buildingPath", &BuildingData::buildingPath).Required();
    t.Field("cannonballsCount", &BuildingData::cannonballsCount).Required();
}
BB_REFLECT(EnviroData) {
    t.Field("enviroPath", &EnviroData::enviroPath).Required();
    t.Field("useCameraHills", &EnviroData::useCameraHills).Field("skyboxMaterial", &EnviroData::skyboxMaterial);
}
BB_REFLECT(LevelsConfig) {
    t.Field("isVisualResskined", &LevelsConfig::isVisualResskined);
    t.Field("castles", &LevelsConfig::castles).Required().Field("enviros", &LevelsConfig::enviros).Required();
    t.Field("defaultSkyboxMaterial", &LevelsConfig::defaultSkyboxMaterial);
}
BB_REFLECT(BossConfig) {
    t.Base<LevelsConfig>().Field("levelsInterval", &BossConfig::levelsInterval);
    t.Field("material", &BossConfig::material).Field("hasKingOnTheCastle", &BossConfig::hasKingOnTheCastle);
}
BB_REFLECT(CastleMaterialsConfig) {
    t.Field("materials", &CastleMaterialsConfig::materials).Required();
    t.Field("defaultActiveMaterial", &CastleMaterialsConfig::defaultActiveMaterial);
}
BB_REFLECT(MapConfig) {}
