// Where the crash view stands: the impact of a shot and a point back and above it.
#pragma once

#include <glm/vec3.hpp>

namespace Corvane {

class DestructibleObjectRoot;
struct Trajectory;

/// The crash view of one shot.
struct CrashViewPlacement {
    /// Share of the way from a hit below the castle's pivot up to the pivot's height that the view looks.
    static constexpr float kRaiseToPivot = 0.75f;
    /// What the view looks at: the predicted hit (raised towards the pivot's height when lower), else the
    /// castle's pivot.
    glm::vec3 lookTarget{0.0f};
    /// Where it stands: `distanceXZ` back from the look target along the cannon-to-target horizontal
    /// direction, `distanceY` above it.
    glm::vec3 position{0.0f};

    /// The placement for a shot from `cannon` (false when there is neither a hit nor a castle).
    static bool For(const Trajectory& trajectory, const DestructibleObjectRoot* castle, const glm::vec3& cannon,
                    float distanceXZ, float distanceY, CrashViewPlacement& out);
};

}  // namespace Corvane
