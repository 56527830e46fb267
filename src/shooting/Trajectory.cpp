/*
 * Answers where a computed flight ends and whether it counts as perfect.
 */
#include "shooting/Trajectory.h"

#include "destruction/IDestructible.h"
#include "shooting/IPerfectTarget.h"
#include "shooting/CannonBall.h"

namespace Corvane {

glm::vec3 Trajectory::HitPosition() const {
    if (positionCount <= 0 || positions.empty()) return glm::vec3(0.0f);
    // positionCount, not the vector's size, marks the end: with 50 entries and a count of 12 this
    // returns positions[11].
    const size_t last = static_cast<size_t>(positionCount) - 1;
    return positions[last < positions.size() ? last : positions.size() - 1];
}

bool Trajectory::IsPerfect() const {
    // The cast of a null objectHit yields null, so a miss is perfect only when forced.
    return CannonBall::ForcedPerfect() || dynamic_cast<IPerfectTarget*>(objectHit) != nullptr;
}

}  // namespace Corvane
