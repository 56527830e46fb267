// Marker inside a cannonball's model: the cannonball turns its model along its flight.
#pragma once

#include "engine/core/Component.h"

namespace Corvane {

/// No state or behaviour; its presence is what counts.
class ImpalingBehaviour : public Engine::Component {};

}  // namespace Corvane
