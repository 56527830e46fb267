#include "shooting/Blast.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "destruction/IDestructible.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "progression/LevelChest.h"

namespace Corvane::Blast {

float Strength(float distanceSquared, float radius, bool falloff) {
    if (radius <= 0.0f) return 0.0f;
    const float e = falloff ? distanceSquared / (radius * radius) : 1.0f / radius;
    // A radius below 1 would make the flat rule negative: no blast heals a piece.
    return std::max(0.0f, 1.0f - e);
}

int Explode(Engine::PhysicsWorld& physics, const glm::vec3& center, float radius, float damage,
            const glm::vec3& velocity, float knockbackMultiplier, bool falloff, Engine::LayerMask mask) {
    // Shared by every explosion: they run one at a time on the main thread.
    static std::array<Engine::Collider*, kBufferSize> buffer;
    const int count = physics.OverlapSphere(center, radius, buffer, mask);

    glm::vec3 flight(0.0f);
    if (const float speed = glm::length(velocity); speed > 0.00001f) flight = velocity / speed;

    int damaged = 0;
    for (int i = 0; i < count; ++i) {
        Engine::Collider* collider = buffer[static_cast<size_t>(i)];
        Engine::Rigidbody* body = collider ? collider->GetAttachedRigidbody() : nullptr;
        if (!body) continue;
        // A level chest in the blast bursts (it stays inert without a chest configuration).
        if (auto* chest = body->GetGameObject().GetComponent<ChestSpawner>()) chest->AcquireChest();
        auto* target = body->GetGameObject().GetComponent<IDestructible>();
        if (!target) continue;
        const glm::vec3 hitPoint = collider->ClosestPoint(center);
        const glm::vec3 offset = hitPoint - center;
        const float d2 = glm::dot(offset, offset);
        const float length = std::sqrt(d2);
        const glm::vec3 away = length < 0.00001f ? glm::vec3(0.0f) : offset / length;
        target->DealDamage(Strength(d2, radius, falloff) * damage, hitPoint, (away + flight) * 0.5f,
                           knockbackMultiplier, true);
        ++damaged;
    }
    return damaged;
}

}  // namespace Corvane::Blast
