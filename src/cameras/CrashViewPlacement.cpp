#include "cameras/CrashViewPlacement.h"

#include <glm/common.hpp>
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
    // A hit low on the walls would put the view's centre at their foot, leaving the lower half of the picture
    // to the grass in front and cutting the castle's top off: below the castle's pivot the view looks three
    // quarters of the way up to it.
    if (castle && castle->pivot()) {
        const float pivotHeight = castle->pivot()->GetPosition().y;
        if (out.lookTarget.y < pivotHeight) out.lookTarget.y = glm::mix(out.lookTarget.y, pivotHeight, kRaiseToPivot);
    }
    glm::vec3 direction = out.lookTarget - cannon;
    direction.y = 0.0f;
    const float length = glm::length(direction);
    direction = length < 1e-5f ? glm::vec3(0.0f) : direction / length;
    out.position = out.lookTarget - direction * distanceXZ + glm::vec3(0.0f, distanceY, 0.0f);
    return true;
}

}  // namespace Corvane
