/*
 * Flies a pooled projectile along a flight decided beforehand and ends the shot by distance checks
 * on fixed steps, not by physical contact. Init resets the state left by the previous shot and
 * launches the body; FixedUpdate then follows one of two paths, depending on whether the
 * trajectory has a hit object. With a hit, the ball announces its approach, and Impact applies the
 * damage, raises the hit event and returns it to the pool. Without one, it reports a miss once and
 * flies on until it is retired from outside or the game goes to the menu.
 */
#include "shooting/CannonBall.h"


#include <algorithm>

#include <glm/geometric.hpp>

#include "common/pools/ObjectPoolService.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/IDestructible.h"
#include "shooting/IPerfectTarget.h"
#include "destruction/GameLayers.h"
#include "destruction/ImpalingBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "shooting/Ballistics.h"
#include "shooting/Blast.h"
#include "shooting/CannonController.h"

BB_REFLECT(Corvane::CannonBall) {
    t.Field("isPerfectBall", &Corvane::CannonBall::isPerfectBall);
    t.Field("_modelTransform", &Corvane::CannonBall::_modelTransform);
}

namespace Corvane {

// Static, so one subscription covers the whole pool; the ball pointer tells which shot raised the
// event.
Engine::Event<CannonBall*> CannonBall::OnTargetReached;
Engine::Event<CannonBall*, const Trajectory&> CannonBall::OnTargetHit;
Engine::Event<CannonBall*> CannonBall::OnTargetMissed;

void CannonBall::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_gameManager);
    in.Get(_levelManager);
    in.Get(_marketingConfig);
    in.Get(_objectPoolService);
    in.Get(_cannonController);
}

void CannonBall::Inject() {
    CacheParts();
    _gameConfig = _abManager->GetCurrentConfig();
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe(
        [this](GameState previous, GameState next) { OnGameStateChanged(previous, next); });
}

void CannonBall::OnDestroy() { _subscriptions.Clear(); }

// Runs from both Inject and Init, whichever comes first; the flag makes the later calls free.
void CannonBall::CacheParts() {
    if (_partsCached) return;
    _partsCached = true;
    _transform = &GetTransform();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _trailRenderer = GetComponentInChildren<Engine::TrailRenderer>(true);
    _isImpaling = GetComponentInChildren<ImpalingBehaviour>(true) != nullptr;
    _collisionMask = Engine::LayerMask{(1u << GameLayers::Destructible) | (1u << GameLayers::Ground)};
}

glm::vec3 CannonBall::Velocity() const { return _rigidbody ? _rigidbody->GetVelocity() : glm::vec3(0.0f); }

void CannonBall::SetVelocity(const glm::vec3& velocity) {
    if (_rigidbody) _rigidbody->SetVelocity(velocity);
}

// The cast of a null hit object gives null, so a ball without a predicted hit is perfect only when
// forced.
bool CannonBall::IsPerfect() const {
    return s_forcedPerfect || dynamic_cast<IPerfectTarget*>(_objectHit) != nullptr;
}

void CannonBall::Init(const glm::vec3& aStartPosition, const glm::vec3& aVelocity, const Trajectory& trajectory,
                      float damage, float explosionRadius, float knockbackMultiplier) {
    CacheParts();
    // The trail stays off while the ball jumps to the muzzle and is cleared before it emits again;
    // otherwise a streak would join the last shot's end to the new start.
    if (_trailRenderer) _trailRenderer->emitting = false;
    _trajectory = trajectory;
    if (_rigidbody) {
        _rigidbody->SetVelocity(glm::vec3(0.0f));
        _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
    _transform->SetPosition(aStartPosition);
    _explosionRadius = explosionRadius;
    _knockbackMultiplier = knockbackMultiplier;
    _damage = damage;
    _startPosition = aStartPosition;
    _targetPosition = trajectory.HitPosition();
    SetVelocity(aVelocity);
    _reachEventSent = false;
    _missEventSent = false;
    _objectHit = trajectory.objectHit;
    if (_rigidbody) _rigidbody->SetMass(damage);
    // Infinity makes the first measured distance count as closer, so neither a miss nor an impact
    // can come from the first comparison.
    _currentDistanceToTarget = std::numeric_limits<float>::infinity();
    _flightTime = 0.0f;
    _inFlight = true;
    GetGameObject().SetActive(true);
    if (_rigidbody) _rigidbody->SetVelocity(aVelocity);  // activation puts the body into physics
    if (_trailRenderer) {
        _trailRenderer->Clear();
        _trailRenderer->emitting = true;
    }
}

void CannonBall::FixedUpdate() {
    if (!_inFlight) return;
    const glm::vec3 position = _transform->GetPosition();
    if (_isImpaling && _modelTransform) {
        const glm::vec3 v = Velocity();
        if (glm::dot(v, v) > 1e-8f)
            _modelTransform->GetTransform().SetRotation(Engine::Transform::LookRotation(v, glm::vec3(0, 1, 0)));
    }

    if (!_objectHit) {
        if (_missEventSent) return;
        DestructibleObjectRoot* castle = _levelManager->targetObject;
        if (!castle) return;
        // Squared and horizontal, so height plays no part in a miss. Readings of 9, 4 and 4 raise
        // the event on the third step.
        const float d = Ballistics::HorizontalDistanceSquared(position, castle->GetTransform().GetPosition());
        // Not getting closer counts as passing: a ball that fell short and came to rest never moves away.
        if (d >= _currentDistanceToTarget) {
            _missEventSent = true;
            OnTargetMissed.Raise(this);
        }
        _currentDistanceToTarget = d;
        return;
    }

    _flightTime += GetWorld().GetTime().deltaTime;
    // A ball stopped on its way (something moved into the predicted path) would never reach the hit point
    // and the round would never end: once the predicted flight is well over, it explodes where it is.
    const float arrival = static_cast<float>(std::max(0, _trajectory.positionCount - 1)) * GetWorld().GetTime().fixedDeltaTime;
    if (_flightTime > arrival + kOverdueSeconds) {
        Impact();
        return;
    }

    if (!_reachEventSent) {
        // Compares squares: 2 units become 4. Until the ball is this close, the distance check
        // below is not reached.
        if (Ballistics::HorizontalDistanceSquared(position, _targetPosition) >= approachDistance * approachDistance)
            return;
        _reachEventSent = true;
        OnTargetReached.Raise(this);
    }

    // Full 3D distance this time. Squared readings of 1.0, 0.2 and 0.5 explode on the third step,
    // one step past the closest point.
    const glm::vec3 toTarget = _targetPosition - position;
    const float d = glm::dot(toTarget, toTarget);
    if (d < _currentDistanceToTarget) {
        _currentDistanceToTarget = d;
        return;
    }
    Impact();
}

void CannonBall::Impact() {
    // Cleared first, so a change to the menu caused by a handler below cannot return the ball to
    // the pool a second time.
    _inFlight = false;
    if (IsPerfect())
        if (auto* barrel = dynamic_cast<IPerfectTarget*>(_objectHit)) barrel->PerfectExplode(true);
    // A barrel hit leaves the blast to the barrel, unless the shot is forced perfect or the config
    // asks for the ball's own explosion too.
    if (!IsPerfect() || s_forcedPerfect || (_gameConfig && _gameConfig->cannonballExplodeOnHit)) Explode();
    OnTargetHit.Raise(this, _trajectory);
    if (DestructibleObjectRoot* castle = _levelManager->targetObject) castle->SetIsMoving(true);
    ReturnToPool();
}

void CannonBall::Explode() {
    const bool falloff = _gameConfig && (_gameConfig->incrementalConfig || _gameConfig->fixedExplosionRange);
    Blast::Explode(Engine::PhysicsWorld::Of(GetWorld()), _transform->GetPosition(), _explosionRadius, _damage,
                   Velocity(), _knockbackMultiplier, falloff, _collisionMask);
}

void CannonBall::ReturnToPool() {
    _inFlight = false;
    if (_trailRenderer) _trailRenderer->emitting = false;
    _objectPoolService->Destroy(GetGameObject());
}

void CannonBall::OnGameStateChanged(GameState, GameState next) {
    // Balls idle in the pool are not in flight and are skipped here.
    if (next == GameState::Menu && GetGameObject().ActiveSelf() && _inFlight) ReturnToPool();
}

}  // namespace Corvane
