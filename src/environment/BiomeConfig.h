// Biomes (kingdoms) in map order: the materials and dressing of each.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace Corvane {

/// The dressing of one biome.
struct BiomeEntry {
    std::shared_ptr<Engine::Material> groundMat;
    std::shared_ptr<Engine::Material> waterMat;
    std::shared_ptr<Engine::Material> bossWaterMat;
    /// The skybox of the biome's levels.
    std::shared_ptr<Engine::Material> skyMat;
    std::shared_ptr<Engine::Material> mapMat;
    bool treeEnabled = false;
    std::shared_ptr<Engine::Material> treeOverrideMat;
    bool palmEnabled = false;
    std::shared_ptr<Engine::Material> palmOverrideMat;
};

/// Configuration asset (`GameConfig.biomeConfig`); without it the biome dressing and the map are off.
struct BiomeConfig {
    int castlesPerBiome = 0;
    std::vector<BiomeEntry> biomes;
};

}  // namespace Corvane
