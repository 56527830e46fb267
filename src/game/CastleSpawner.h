// Marker inside an environment template: where the level's castle stands.
#pragma once

#include "engine/core/Component.h"

namespace Corvane {

/// Its position and rotation place the castle. It hides its own object as soon as it exists, so authoring
/// aids under it never show in play.
class CastleSpawner : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Corvane
