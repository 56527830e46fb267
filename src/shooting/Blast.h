// A cannonball's explosion: fall-off damage to every castle object whose colliders overlap the blast.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Layers.h"

namespace Engine {
class PhysicsWorld;
}

namespace Corvane::Blast {

/// Most colliders one explosion examines.
inline constexpr int kBufferSize = 1000;

/// Share of the damage a collider takes: 1 - d²/r² with `falloff` (full at the centre, none at the edge),
/// else the flat 1 - 1/r for every collider inside. Never negative.
float Strength(float distanceSquared, float radius, bool falloff);

/// Damages, once per overlapping collider, every IDestructible on a rigid body inside the sphere, pushing it
/// along the mean of the direction from the centre and the ball's flight. Returns the colliders damaged.
int Explode(Engine::PhysicsWorld& physics, const glm::vec3& center, float radius, float damage,
            const glm::vec3& velocity, float knockbackMultiplier, bool falloff, Engine::LayerMask mask);

}  // namespace Corvane::Blast
