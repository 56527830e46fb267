// Perk levels bought with coins, as the game flow reads their values.
#pragma once

#include "engine/di/Injectable.h"

namespace Corvane {

struct PerkConfig;

/// The perk service.
class PerksManager : public Engine::Injectable {
public:
    /// The perk's value (percent) at its current level; 0 while perks are off.
    virtual float GetPerkValue(const PerkConfig& perk) const = 0;
};

}  // namespace Corvane
