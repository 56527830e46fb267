// Marker on an environment's terrain renderer: its material is the level's shared terrain material.
#pragma once

#include "engine/core/Component.h"

namespace Corvane {

/// No state. LevelManager takes the material of the renderer on this object when it builds the environment.
class SharedTerrainMaterialSource : public Engine::Component {};

}  // namespace Corvane
