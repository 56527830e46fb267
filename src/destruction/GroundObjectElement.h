// Reports the first ground contact of castle pieces from the ground's side (optimised mode).
#pragma once

#include "engine/core/Component.h"

namespace Corvane {

/// Added by the castle root to every ground collider of the castle when optimised mode is on.
class GroundObjectElement : public Engine::Component {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

}  // namespace Corvane
