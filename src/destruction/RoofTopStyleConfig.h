// Roof materials per biome.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace Corvane {

/// The roof look of one biome.
struct RoofTopStyle {
    std::shared_ptr<Engine::Material> material;
};

/// Configuration asset (`GameConfig.roofConfig`): styles indexed by biome number.
struct RoofTopStyleConfig {
    std::vector<std::shared_ptr<RoofTopStyle>> roofStyles;
};

}  // namespace Corvane
