// Smoke over resting rubble.
#pragma once

#include <memory>

#include "engine/data/Template.h"

namespace Corvane {

/// Configuration asset (`GameConfig.smokeConfig`); without it there is no rubble smoke.
struct SmokeConfig {
    /// The smoke effect of a rubble group.
    std::shared_ptr<Engine::Template> smokeTemplate;
    /// Initial reach of a group.
    float maxRubbleRadius = 2.5f;
    /// Bricks a group needs before it smokes.
    int minBricksToRubbleSmoke = 7;
    /// Speed below which a brick counts as resting.
    float maxVelocityToJoinRubble = 0.2f;
};

}  // namespace Corvane
