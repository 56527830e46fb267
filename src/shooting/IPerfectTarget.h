// What a perfect shot is aimed at: a castle object that perfect-explodes when a perfect cannonball reaches it.
#pragma once

namespace Corvane {

/// Implemented by the explosive barrel next to IDestructible. A shot whose predicted hit is one of these is
/// perfect (with a perfect configuration); the cannonball then asks it to perfect-explode on impact.
class IPerfectTarget {
public:
    virtual ~IPerfectTarget() = default;
    /// The perfect explosion; `fromDirectHit` is true when a cannonball set it off.
    virtual void PerfectExplode(bool fromDirectHit) = 0;
};

}  // namespace Corvane
