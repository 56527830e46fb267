/*
 * Predicts a flight by stepping position and velocity at the physics time step and sweeping a
 * sphere along each coming step. The result holds the points up to the end of the flight time or
 * up to the first contact on the destructible layer.
 */
#include "shooting/TrajectoryManager.h"

#include <glm/geometric.hpp>

#include "destruction/GameLayers.h"
#include "destruction/IDestructible.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

BB_REFLECT(Corvane::TrajectoryManager) {}

namespace Corvane {

void TrajectoryManager::Awake() { _destructibleMask = Engine::LayerMask::Of(GameLayers::Destructible); }

Trajectory TrajectoryManager::GetTrajectory(const glm::vec3& startPosition, const glm::vec3& velocity, float time) {
    Engine::World& world = GetWorld();
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(world);
    const float dt = world.GetTime().fixedDeltaTime;
    const glm::vec3 gravity = physics.GetGravity();

    Trajectory trajectory;
    // A time of 2 s at a step of 0.5 s gives 4 points, the last at 1.5 s; a time shorter than one
    // step leaves only the launch point.
    const int n = dt > 0.0f && time > 0.0f ? static_cast<int>(time / dt) : 1;
    trajectory.positions.resize(static_cast<size_t>(n > 0 ? n : 1));
    trajectory.positions[0] = startPosition;
    trajectory.positionCount = n > 0 ? n : 1;

    glm::vec3 v = velocity;
    Engine::RaycastHit hit;
    for (int i = 0; i < n - 1; ++i) {
        const glm::vec3 next = trajectory.positions[static_cast<size_t>(i)] + dt * v;
        trajectory.positions[static_cast<size_t>(i) + 1] = next;
        v += dt * gravity;
        // Velocity is already advanced here, so the sweep from next covers exactly the step the
        // following iteration will take. Zero speed is skipped because it has no direction to
        // divide out.
        const float speed = glm::length(v);
        if (speed <= 0.0f) continue;
        if (!physics.SphereCast(next, kSweepRadius, v / speed, hit, dt * speed, _destructibleMask)) continue;
        // The count drops the point just written: contact found at i = 5 keeps points 0 to 5,
        // though positions[6] is filled. A collider with no IDestructible above it still ends the
        // path, but leaves objectHit null.
        trajectory.positionCount = i + 1;
        if (hit.collider) trajectory.objectHit = hit.collider->GetComponentInParent<IDestructible>();
        return trajectory;
    }
    return trajectory;
}

}  // namespace Corvane
