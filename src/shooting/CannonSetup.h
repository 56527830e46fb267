// One cannon placement of an environment, with the explosive barrels that may stand around it.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Corvane {

class ExplosiveBarrel;

/// A place the cannon can stand. Its transform is where the cannon goes; its barrels are drawn per level.
class CannonSetup : public Engine::Component {
public:
    /// Authored: barrels placed around this placement.
    std::vector<ExplosiveBarrel*> availableBarrels;
    /// Barrels chosen for the current level.
    std::vector<ExplosiveBarrel*> currentBarels;

    /// Chooses `count` distinct barrels uniformly at random (all of them when there are not more).
    const std::vector<ExplosiveBarrel*>& InitBarrels(int count);
};

}  // namespace Corvane
