// Marker of the point cameras look at on a castle.
#pragma once

#include "engine/core/Component.h"

namespace Corvane {

/// No behaviour: the castle root's pivot is this marker's transform when the castle has one.
class CameraLookAt : public Engine::Component {};

}  // namespace Corvane
