// The decided flight of one cannonball: sampled points and the castle piece it will meet.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace Corvane {

class IDestructible;

/// A flight path sampled at the physics step, point 0 being the launch point. Every shot is decided by one
/// of these before the cannonball leaves.
struct Trajectory {
    /// Number of valid points at the start of `positions`.
    int positionCount = 0;
    /// Sampled points; may hold more entries than `positionCount`.
    std::vector<glm::vec3> positions;
    /// The castle piece the flight meets, or null for a miss.
    IDestructible* objectHit = nullptr;

    /// The last valid point: a little short of the hit piece's surface for a hit, the flight's end otherwise.
    glm::vec3 HitPosition() const;
    /// True when the flight meets a castle piece.
    bool IsHit() const { return objectHit != nullptr; }
    /// True when it meets none.
    bool IsMissed() const { return objectHit == nullptr; }
    /// True for a forced perfect shot or one whose hit is an explosive barrel.
    bool IsPerfect() const;
};

}  // namespace Corvane
