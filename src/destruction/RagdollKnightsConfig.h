// Knights spawned on castles.
#pragma once

#include <memory>

#include "engine/data/Template.h"

namespace Corvane {

/// Configuration asset (`GameConfig.ragdollKnights`); without it no knights are spawned.
struct RagdollKnightsConfig {
    /// The group of knights a spawner creates.
    std::shared_ptr<Engine::Template> ragdollKnightsTemplate;
    /// Authored; no behaviour depends on it.
    bool cameraFocusEnabled = false;
};

}  // namespace Corvane
