// The frenzy gauge and the size of its volley.
#pragma once

namespace Corvane {

/// Configuration asset (`GameConfig.frenzyConfig`); without it there is no frenzy.
struct FrenzyConfig {
    /// With frenzyMultiplierPerDamage: the gauge gain per damage report is their product.
    float baseFrenzyPerBrick = 0.0f;
    float frenzyMultiplierPerDamage = 0.0f;
    /// Targets and cannonballs of one volley, and the misses that end a frenzy round.
    int frenzyCannonballs = 3;
};

}  // namespace Corvane
