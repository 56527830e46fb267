// What every hit reaches a castle object through: blasts, laser beams and the castle blow of a skip.
#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Ray.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Corvane {

/// A castle object that takes hits: pieces, explosive barrels, knights.
class IDestructible {
public:
    virtual ~IDestructible() = default;
    /// An explosion or cannonball hit: `dir` points away from the blast, `knockbackMultiplier` scales the
    /// push. True only when the hit made a barrel explode.
    virtual bool DealDamage(float damage, glm::vec3 hitPosition, glm::vec3 dir, float knockbackMultiplier,
                            bool isDirectHit) = 0;
    /// A laser beam passes through; returns the damage left for the objects behind.
    virtual float LaserHit(float damage, Engine::Ray ray) = 0;
    /// The castle blow that goes with skipping a level: `thisCollider` was found by the blast around
    /// `dynamiteTransform`.
    virtual void DealRVDamage(Engine::Collider* thisCollider, Engine::Transform* dynamiteTransform, float radius,
                              float damage, float knockBack) = 0;
};

}  // namespace Corvane
