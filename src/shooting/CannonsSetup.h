// The cannon placements of an environment, registered with the level manager.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class CannonSetup;
class LevelManager;

/// Collects the CannonSetup children of its object and offers them to the level manager.
class CannonsSetup : public Engine::Component, public Engine::Injectable {
public:
    /// The placement for `id` (cycling through the placements); null when there is none.
    CannonSetup* PickCannon(int id) const;
    /// The placements, in hierarchy order.
    const std::vector<CannonSetup*>& Cannons() const { return _cannons; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    LevelManager* levelManager = nullptr;
    std::vector<CannonSetup*> _cannons;
};

}  // namespace Corvane
