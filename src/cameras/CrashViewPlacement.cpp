#include "cameras/CrashViewPlacement.h"

#include <glm/geometric.hpp>

#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/Transform.h"
#include "shooting/Trajectory.h"

namespace Corvane {

bool CrashViewPlacement::For(const Trajectory& trajectory, const DestructibleObjectRoot* castle, const glm::vec3& cannon,
                             float distanceXZ, float distanceY, CrashViewPlacement& out) {
    if (trajectory.IsHit() && trajectory.positionCount > 0)
        out.lookTarget = trajectory.HitPosition();
    else if (castle && castle->pivot())
        out.lookTarget = castle->pivot()->GetPosition();
    else
        return false;
    glm::vec3 direction = out.lookTarget - cannon;
    direction.y = 0.0f;
    const float length = glm::length(direction);
    direction = length < 1e-5f ? glm::vec3(0.0f) : direction / length;
    out.position = out.lookTarget - direction * distanceXZ + glm::vec3(0.0f, distanceY, 0.0f);
    return true;
}

}  // namespace Corvane
