// Thresholds, look and break effect of fragile bricks (referenced as GameConfig::fragileBricksHealthConfig).
#pragma once

#include <memory>

#include "engine/data/Template.h"
#include "engine/render/Material.h"

namespace Corvane {

/// Configuration asset. Bricks that carry a FragileElement use these values instead of the brick thresholds.
struct FragileBricksConfig {
    /// Damage at which a fragile brick breaks loose.
    float breakDamageThreshold = 0.0f;
    /// Damage at which a loose fragile brick is destroyed.
    float destroyDamageThreshold = 0.0f;
    /// Material given to fragile bricks.
    std::shared_ptr<Engine::Material> material;
    /// Particle template spawned (through the pool) where a fragile brick breaks.
    std::shared_ptr<Engine::Template> destroPatricle;
};

}  // namespace Corvane
