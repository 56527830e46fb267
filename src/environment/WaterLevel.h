// The height of the sea surface, shared by the whole game: castle pieces below it drown.
#pragma once

#include "engine/core/Component.h"

namespace Corvane {

/// Placed at the water surface of an environment; the last one created sets the shared height.
class WaterLevel : public Engine::Component {
public:
    /// World height of the water surface; 0 until a WaterLevel has been created, never reset after.
    static float waterLevel;

    void Awake() override;
};

}  // namespace Corvane
