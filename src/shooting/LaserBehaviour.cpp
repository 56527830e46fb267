/*
 * Runs a pooled laser beam from Init to DisableRay. Init resets the state left by an earlier use,
 * fixes the ray for the whole burn and schedules the end. Until then each Update sweeps a sphere
 * along that ray, deals the frame's damage and redraws the line up to where the beam stops.
 * `_burning` gates both the updates and the shutdown, and `_isHit` records whether the shot counts
 * as a miss.
 */
#include "shooting/LaserBehaviour.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "common/pools/ObjectPoolService.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/IDestructible.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"

BB_REFLECT(Corvane::LaserBehaviour) {
    using L = Corvane::LaserBehaviour;
    t.Field("lightBlinkingSpeed", &L::lightBlinkingSpeed).Field("lineEndParticle", &L::lineEndParticle);
}

namespace Corvane {

void LaserBehaviour::InjectFields(Engine::Injector& in) {
    in.Get(_objectPoolService);
    in.Get(_levelManager);
    in.Get(_gameManager);
}

void LaserBehaviour::Awake() {
    _collisionMask = Engine::Layers::GetMask({"Destructible", "Ground"});
    _lineRenderer = GetComponentInChildren<Engine::LineRenderer>(true);
    _lights.clear();
    GetGameObject().GetComponentsInChildren(_lights, true);
}

void LaserBehaviour::Init(float damage, float radius, Engine::Ray ray) {
    _time = 0.0f;
    _isHit = false;
    _dps = damage;
    _radius = radius;
    _ray = ray;
    _burning = true;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(ray.origin);
    // A zero direction has no rotation to look along, so the laser keeps the one it had.
    if (glm::dot(ray.direction, ray.direction) > 0.0f)
        transform.SetRotation(Engine::Transform::LookRotation(ray.direction, {0, 1, 0}));
    if (_lineRenderer) {
        _lineRenderer->useWorldSpace = true;
        // Both ends start at the origin; UpdateBeam then moves only the second.
        _lineRenderer->positions.assign(2, ray.origin);
    }
    // The first update runs before the event, so listeners already find a valid length and hit
    // state.
    UpdateBeam(GetWorld().GetTime().deltaTime);
    OnLaseringStarted(this);
    Invoke("DisableRay", kDuration, [this] { DisableRay(); });
}

void LaserBehaviour::Update() {
    if (_burning) UpdateBeam(GetWorld().GetTime().deltaTime);
}

void LaserBehaviour::UpdateBeam(float deltaTime) {
    _time += deltaTime;
    // Each sine is mapped to 0..1 and the two are multiplied, so the intensity stays in 0..1.
    // Their slightly different speeds keep the flicker from looking regular; with both sines at 0
    // it is 0.25.
    const float blink = (std::sin(_time * 1.12f * lightBlinkingSpeed + 12.31f) * 0.5f + 0.5f) *
                        (std::sin(_time * 0.983f * lightBlinkingSpeed + 9.83f) * 0.5f + 0.5f);
    for (Engine::Light* light : _lights) light->intensity = blink;

    // Damage per second becomes this frame's share: 300 over 0.02 s gives 6. If the first object's
    // LaserHit returns 2, the next one is hit with 2.
    float budget = _dps * deltaTime;
    float length = kMaxLength;
    const glm::vec3 position = GetTransform().GetPosition();
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(GetWorld());
    Engine::RaycastHit hit;
    const Engine::Collider* previous = nullptr;
    while (physics.SphereCast(_ray.origin, _radius, _ray.direction, hit, Engine::kInfiniteDistance, _collisionMask)) {
        // Taking the minimum means the nearest hit sets the drawn length, even when the beam goes
        // on to objects behind it.
        length = std::min(length, glm::distance(position, hit.point));
        IDestructible* target = hit.rigidbody ? hit.rigidbody->GetGameObject().GetComponent<IDestructible>() : nullptr;
        // The ground and scenery stop the beam; so does an object that took the beam and is still in its path
        // with damage to spare (it would be found again and again within this frame).
        if (!target || hit.collider == previous) break;
        previous = hit.collider;
        budget = target->LaserHit(budget, _ray);
        // The castle is told once per beam, not once per object or frame.
        if (!_isHit) {
            _isHit = true;
            if (DestructibleObjectRoot* castle = _levelManager->targetObject) castle->Hit();
        }
        if (budget <= 0.0f) break;
    }
    _length = length;

    const glm::vec3 end = _ray.origin + _ray.direction * length;
    if (lineEndParticle) {
        lineEndParticle->SetActive(length < kMaxLength);
        // A length still at the maximum means nothing stopped the beam in range, so no end effect
        // is placed.
        if (length < kMaxLength) lineEndParticle->GetTransform().SetPosition(end);
    }
    if (_lineRenderer) {
        if (_lineRenderer->positions.size() != 2) _lineRenderer->positions.assign(2, _ray.origin);
        _lineRenderer->positions[1] = end;
        _lineRenderer->textureOffset += _textureOffsetVelocity * deltaTime;
        // Scaling with length keeps the pattern's density constant instead of stretching it: a 50
        // unit beam gets a scale of 5.
        _lineRenderer->textureScale.x = length * _density;
    }
}

void LaserBehaviour::DisableRay() {
    // DisableRay is public as well as scheduled; this keeps a second call from reporting the end
    // or the miss twice.
    if (!_burning) return;
    _burning = false;
    OnLaseringEnded(this);
    // A beam that reached nothing is a missed shot, but only for the round it was fired in: a level that
    // ended or was left while it burned has no shot left to report.
    if (!_isHit && _gameManager->gameState == GameState::Gameplay && _gameManager->roundState == RoundState::Simulation)
        _gameManager->OnTargetMissed(nullptr);
    // Done last, after listeners and the miss check have used the laser.
    _objectPoolService->Destroy(GetGameObject());
}

}  // namespace Corvane
