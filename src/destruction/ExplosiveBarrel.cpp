/*
 * Runs a barrel from level start to explosion and back. Hits, contacts and lasers lower the health
 * and end in `DestroyObject`, perfect shots go through `PerfectExplode`, and the castle blow
 * through `RVExplode`; `_exploded` lets just one of them through until `RestorePosition` clears
 * it. An explosion hides the barrel, then damages what an overlap query finds, which may set off
 * other barrels inside the same loop. Between hits, `_pinned` and `_resting` decide whether the
 * body is kinematic, and a repeating check turns a sleeping free barrel into a resting one. `Init`
 * must run before anything else uses the body or the base pose.
 */
#include "destruction/ExplosiveBarrel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "common/pools/ObjectPoolService.h"
#include "destruction/DestructibleObjectElement.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/GameManager.h"
#include "game/GameState.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "shooting/Blast.h"
#include "shooting/CannonController.h"

// Just the authored values are loaded; `Init` copies `maxHealth` into the running health, so
// loading has to be finished by then.
BB_REFLECT(Corvane::ExplosiveBarrel) {
    using B = Corvane::ExplosiveBarrel;
    t.Field("parentObject", &B::parentObject).Field("sightAngleDirection", &B::sightAngleDirection);
    t.Field("sightAngleWidth", &B::sightAngleWidth).Field("maxHealth", &B::maxHealth);
}

namespace Corvane {

// Static, so one subscription hears the explosions of every barrel.
Engine::Event<> ExplosiveBarrel::OnDirectExplosion;
Engine::Event<> ExplosiveBarrel::OnTriggeredExplosion;
Engine::Event<> ExplosiveBarrel::OnPerfectExplosion;

namespace {

using BarrelColliderBuffer = std::array<Engine::Collider*, ExplosiveBarrel::kCollidersBufferSize>;

// Explosions nest (a barrel set off inside another's damage loop explodes at once), and each must keep its
// own query results: one preallocated buffer per nesting depth, made the first time that depth is reached.
struct BarrelQueryBuffers {
    // Held by pointer so that a buffer stays at its address when the vector grows: an outer
    // explosion is still walking its span while a nested one adds a level.
    std::vector<std::unique_ptr<BarrelColliderBuffer>> byDepth;
    int depth = 0;
};
// One set for all barrels with a plain counter, so explosions must run on a single thread.
BarrelQueryBuffers& BarrelBuffers() {
    static BarrelQueryBuffers buffers;
    return buffers;
}

// Holds one nesting level's buffer for the length of an explosion.
class BarrelQueryScope {
public:
    BarrelQueryScope() {
        BarrelQueryBuffers& b = BarrelBuffers();
        // With barrel A exploding at depth 0 and setting off B, B finds depth 1 and takes the
        // second buffer, leaving A's results untouched. Later explosions reuse both.
        if (static_cast<int>(b.byDepth.size()) <= b.depth) b.byDepth.push_back(std::make_unique<BarrelColliderBuffer>());
        _buffer = b.byDepth[static_cast<size_t>(b.depth)].get();
        ++b.depth;
    }
    ~BarrelQueryScope() { --BarrelBuffers().depth; }
    // A copy would lower the depth twice and hand an outer level's buffer to a nested explosion.
    BarrelQueryScope(const BarrelQueryScope&) = delete;
    BarrelQueryScope& operator=(const BarrelQueryScope&) = delete;
    std::span<Engine::Collider*> Span() { return {_buffer->data(), _buffer->size()}; }

private:
    BarrelColliderBuffer* _buffer = nullptr;
};

// Yaw about the vertical axis in 0..360, measured from +z towards +x. A barrel facing -x gives
// atan2(-1, 0) = -90, returned as 270.
float BarrelYawDegrees(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw;
}

}  // namespace

// Everything is optional, so each use checks for null or falls back. The two templates share a
// type and are told apart by name.
void ExplosiveBarrel::InjectFields(Engine::Injector& in) {
    in.Optional(_abManager);
    in.Optional(_gameManager);
    in.Optional(_levelManager);
    in.Optional(_marketingConfig);
    in.Optional(_cannonController);
    in.Optional(_objectPoolService);
    in.Optional(destructionTemplate, "BarrelDestroyParticle");
    in.Optional(_perfectDestructionTemplate, "BarrelPerfectDestroyParticle");
}

void ExplosiveBarrel::Awake() { Init(); }

void ExplosiveBarrel::Init() {
    // `Awake` and `Inject` both come here and either may be first; a second pass would subscribe
    // to the support again and overwrite the base pose.
    if (_isInitialized) return;
    _isInitialized = true;
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _destructibleMask = Engine::Layers::GetMask({"Destructible"});
    _groundMask = Engine::Layers::GetMask({"Ground"});
    _basePosition = GetTransform().GetLocalPosition();
    _baseRotation = GetTransform().GetLocalRotation();
    _health = maxHealth;
    if (parentObject) {
        // When the support breaks loose the barrel is free to fall (and can then be set off by contacts).
        _parentBroken = parentObject->OnElementBroken.Subscribe([this](DestructibleObjectElement*) { Pin(false); });
    }
    Pin(parentObject != nullptr);
    GetGameObject().SetActive(false);  // hidden until the level start chooses it
}

void ExplosiveBarrel::Pin(bool pinned) {
    // Pinned means kinematic rather than a dynamic body with every axis frozen: it holds just as still, costs
    // nothing per step, and stays out of the woken castle's simulation islands (a frozen dynamic body there
    // changes how a settling wall is solved).
    _pinned = pinned;
    // Clears the resting state along with its supports, so a barrel pinned or freed here starts
    // without leftovers from an earlier rest.
    _resting = false;
    _supports.ReleaseAll(*this);
    if (_rigidbody) _rigidbody->SetKinematic(pinned);
    WatchForRest(!pinned && IsActiveAndEnabled());
}

void ExplosiveBarrel::OnEnable() { WatchForRest(!_pinned && !_resting); }

void ExplosiveBarrel::OnDisable() {
    WatchForRest(false);
    _supports.ReleaseAll(*this);
}

void ExplosiveBarrel::WatchForRest(bool watch) {
    // Cancelled before each start, so repeated calls leave one timer at most.
    CancelInvoke("Rest");
    if (!watch || !_rigidbody) return;
    // A few looks a second: a barrel that rests a moment later than it could costs nothing noticeable.
    constexpr float kRestLookSeconds = 0.25f;
    InvokeRepeating("Rest", kRestLookSeconds, kRestLookSeconds, [this] {
        if (_rigidbody->IsSleeping()) Rest();
    });
}

void ExplosiveBarrel::Rest() {
    // A pinned barrel is already kinematic and must not be marked resting, or the next touch would
    // free it through `Wake`.
    if (_pinned || _resting || _exploded || !_rigidbody) return;
    WatchForRest(false);
    _resting = true;
    _rigidbody->SetKinematic(true);
    // What it stands on: whatever overlaps a thin slab under its bottom.
    auto* own = GetComponent<Engine::Collider>();
    if (!own) return;
    const Engine::Aabb bounds = own->GetBounds();
    // The slab covers 80% of the barrel's width and depth, so neighbours touching its sides are
    // not taken for supports. It reaches 0.06 above and below the bottom face: a barrel 1 wide
    // gets half extents 0.4, 0.06, 0.4.
    const glm::vec3 half((bounds.max.x - bounds.min.x) * 0.4f, 0.06f, (bounds.max.z - bounds.min.z) * 0.4f);
    const glm::vec3 under(bounds.Center().x, bounds.min.y, bounds.Center().z);
    std::array<Engine::Collider*, 16> found{};
    const int count = Engine::PhysicsWorld::Of(GetWorld()).OverlapBox(under, half, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), found,
                                                                       Engine::LayerMask::All(),
                                                                       Engine::QueryTriggerInteraction::Ignore);
    // At most 16 colliders are examined. The barrel's own overlaps the slab too and is left out.
    for (int i = 0; i < count; ++i)
        if (Engine::Collider* c = found[static_cast<size_t>(i)]; c && c != own) _supports.Hold(c->GetGameObject(), *this);
}

void ExplosiveBarrel::Wake() {
    // Does nothing unless resting, which keeps a touch or hit from freeing a pinned barrel.
    if (!_resting) return;
    _resting = false;
    _supports.ReleaseAll(*this);
    if (_rigidbody) _rigidbody->SetKinematic(false);
    WatchForRest(IsActiveAndEnabled());
}

void ExplosiveBarrel::OnSupportLost(RestSupport& support) {
    // The lost support is dropped first, so that the `ReleaseAll` inside `Wake` deals just with
    // those still there.
    _supports.Forget(support);
    if (IsActiveAndEnabled()) Wake();
}

void ExplosiveBarrel::Inject() {
    Init();
    const auto& config = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    // Only a raw pointer is kept, so the config must stay alive elsewhere while the barrel uses
    // it. Null is allowed and selects the built-in figures.
    _gameConfig = config.get();
    if (_gameConfig && _gameConfig->incrementalConfig) {
        // Under the perks configuration barrels take no part in play.
        GetGameObject().SetActive(false);
        _gameConfig = nullptr;
        // Returning before the subscriptions means the level start event cannot show this barrel
        // again.
        return;
    }
    if (_gameManager)
        _subscriptions += _gameManager->OnGameStateChanged.Subscribe(
            [this](GameState, GameState current) { OnGameStateChanged(current); });
    if (_levelManager) {
        _subscriptions += _levelManager->OnBarrelsInitialized.Subscribe(
            [this](const std::vector<ExplosiveBarrel*>& chosen) { OnBarrelsInitialized(chosen); });
        _subscriptions += _levelManager->OnLevelUnloading.Subscribe([this] { OnLevelUnloading(); });
        _subscriptions += _levelManager->OnCastleBlow.Subscribe([this] { OnCastleBlow(); });
    }
}

void ExplosiveBarrel::OnDestroy() {
    // The callbacks capture `this`, so both kinds of subscription must be gone before the barrel
    // is.
    _subscriptions.Clear();
    _parentBroken.Reset();
}

// Ends the game and level subscriptions; the one on the support is kept apart in `_parentBroken`
// and lasts until `OnDestroy`.
void ExplosiveBarrel::OnLevelUnloading() { _subscriptions.Clear(); }

void ExplosiveBarrel::OnGameStateChanged(GameState current) {
    if (current == GameState::Menu) RestorePosition();
}

void ExplosiveBarrel::OnBarrelsInitialized(const std::vector<ExplosiveBarrel*>& chosen) {
    const bool shown = std::find(chosen.begin(), chosen.end(), this) != chosen.end();
    GetGameObject().SetActive(shown);
}

bool ExplosiveBarrel::IsAvailable() const {
    // With no cannon to measure from, the barrel counts as available.
    if (!_cannonController) return true;
    return SightContains(sightAngleDirection, sightAngleWidth, GetTransform().GetPosition(),
                         BarrelYawDegrees(GetTransform().GetRotation()), _cannonController->GetTransform().GetPosition());
}

bool ExplosiveBarrel::SightContains(float direction, float width, glm::vec3 barrel, float barrelYaw, glm::vec3 cannon) {
    const float a = glm::degrees(std::atan2(cannon.z - barrel.z, cannon.x - barrel.x));
    // Folds the difference into 0..180 so that sectors across the 0/360 seam work. Direction 350,
    // yaw 0 and a cannon at 10 degrees give 340, folded to 20, which lies inside a sector 60 wide
    // (half is 30).
    float delta = std::fmod(std::abs(a - (direction - barrelYaw)), 360.0f);
    if (delta > 180.0f) delta = 360.0f - delta;
    return width * 0.5f >= delta;
}

// ---------------------------------------------------------------- damage

void ExplosiveBarrel::OnCollisionEnter(const Engine::Collision& collision) {
    Wake();  // only something moving touches a resting barrel
    float damage = 0.0f;
    if (_gameConfig && _gameConfig->updatedBarrelTrigger) {
        const float other = collision.rigidbody ? glm::length(collision.rigidbody->GetVelocity()) : 0.0f;
        const float own = _rigidbody ? glm::length(_rigidbody->GetVelocity()) : 0.0f;
        // Grows with the square of the speeds, the other body's counting a tenth: 2 for the other
        // and 1 for the barrel give 0.3 * (0.4 + 1) = 0.42. A partner without a rigidbody adds
        // nothing.
        damage = 0.3f * (0.1f * other * other + own * own);
    } else {
        // Linear in the closing speed: 50 gives 1.0, just enough for a barrel at the default
        // health.
        damage = 0.02f * glm::length(collision.relativeVelocity);
    }
    DealDamage(damage);
}

// Contacts pass no direction and a zero multiplier, so they never push, and count as a triggered
// explosion.
void ExplosiveBarrel::DealDamage(float damage) { DealDamage(damage, glm::vec3(0.0f), glm::vec3(0.0f), 0.0f, false); }

bool ExplosiveBarrel::DealDamage(float damage, glm::vec3 hitPosition, glm::vec3 dir, float knockbackMultiplier,
                                 bool isDirectHit) {
    if (!GetGameObject().ActiveInHierarchy() || _exploded) return false;
    // With this flag set, damage arriving here only lowers the health, even below zero; lasers,
    // perfect shots and the castle blow still set the barrel off.
    const bool explodesOnlyOnPerfect = _gameConfig && _gameConfig->barrelExplodesOnDirectHit;
    // Damage equal to the health is enough. The event is raised before the explosion, so it
    // precedes those of barrels set off in turn.
    if (damage >= _health && !explodesOnlyOnPerfect) {
        if (isDirectHit)
            OnDirectExplosion();
        else
            OnTriggeredExplosion();
        DestroyObject();
        return true;
    }
    _health -= damage;
    // Must come before the push, since a kinematic body does not respond to forces.
    Wake();
    if (knockbackMultiplier > 0.0f && _rigidbody)
        _rigidbody->AddForceAtPosition(dir * (damage * knockbackMultiplier), hitPosition);
    return false;
}

// Returns the damage left over for whatever lies behind: 3 against a health of 1 destroys the
// barrel and returns 2. A spent barrel returns 0.
float ExplosiveBarrel::LaserHit(float damage, Engine::Ray /*ray*/) {
    if (_health <= 0.0f || _exploded) return 0.0f;
    const float before = _health;
    _health -= damage;
    if (_health <= 0.0f) DestroyObject();
    return std::max(0.0f, damage - before);
}

void ExplosiveBarrel::DealRVDamage(Engine::Collider* /*thisCollider*/, Engine::Transform* /*dynamiteTransform*/,
                                   float /*radius*/, float /*damage*/, float /*knockBack*/) {
    RVExplode();
}

// ---------------------------------------------------------------- explosions

void ExplosiveBarrel::DestroyObject() {
    // The fallbacks 6 and 3.5 apply when no config was injected.
    const float damage = _gameConfig ? _gameConfig->barrelExplosionDamage : 6.0f;
    const float radius = _gameConfig ? _gameConfig->barrelExplosionRadius : 3.5f;
    Explode(damage, radius, destructionTemplate);
}

// The neighbour is called with false, so the chain stops after one barrel and `OnPerfectExplosion`
// is raised once per shot.
void ExplosiveBarrel::PerfectExplode(bool fromDirectHit) {
    if (_exploded) return;
    const bool perfect = _gameConfig && _gameConfig->perfectConfig;
    const Engine::Template* particle = perfect ? _perfectDestructionTemplate : destructionTemplate;
    if (fromDirectHit && perfect && _gameConfig->perfectConfig->explodeNearest && _levelManager) {
        if (ExplosiveBarrel* nearest = _levelManager->GetNearestBarrel(this)) {
            // Out of the neighbour's reach first, or its blast would set this one off as an ordinary explosion.
            GetGameObject().SetActive(false);
            nearest->PerfectExplode(false);
        }
    }
    const float damage = _gameConfig ? _gameConfig->perfectBarrelExplosionDamage : 8.0f;
    const float radius = _gameConfig ? _gameConfig->perfectBarrelExplosionRadius : 4.0f;
    Explode(damage, radius, particle);
    if (fromDirectHit) OnPerfectExplosion();
}

// Visits per collider, not per body: a piece with two colliders in range is visited twice. The
// scope must outlive the loop, as it owns this level's results.
template <class Visit>
void ExplosiveBarrel::ForEachDestructible(glm::vec3 center, float radius, Visit&& visit) {
    BarrelQueryScope scope;
    const std::span<Engine::Collider*> found = scope.Span();
    const int count = Engine::PhysicsWorld::Of(GetWorld()).OverlapSphere(center, radius, found, _destructibleMask);
    for (int i = 0; i < count; ++i) {
        Engine::Collider* collider = found[static_cast<size_t>(i)];
        Engine::Rigidbody* body = collider ? collider->GetAttachedRigidbody() : nullptr;
        if (!body || body == _rigidbody) continue;  // no body any more: a nested explosion removed it
        if (auto* target = body->GetGameObject().GetComponent<IDestructible>()) visit(*collider, *target);
    }
}

void ExplosiveBarrel::Explode(float damage, float radius, const Engine::Template* particle) {
    if (_exploded) return;
    _exploded = true;
    const glm::vec3 center = GetTransform().GetPosition();
    // Hidden first: the barrel's own query cannot find it and nothing can set it off a second time.
    GetGameObject().SetActive(false);

    const bool falloff = _gameConfig && (_gameConfig->incrementalConfig || _gameConfig->fixedExplosionRange);
    const float knockback = _gameConfig ? _gameConfig->knockbackMultiplier : 0.0f;
    // Another barrel among the targets may explode inside this call. Passing true as `isDirectHit`
    // makes such chained explosions raise `OnDirectExplosion`.
    ForEachDestructible(center, radius, [&](Engine::Collider& collider, IDestructible& target) {
        // Distance is taken to the nearest point of the collider, so a long piece is hit by its
        // near end rather than its centre.
        const glm::vec3 closest = collider.ClosestPoint(center);
        const glm::vec3 offset = closest - center;
        const float d2 = glm::dot(offset, offset);
        const float length = std::sqrt(d2);
        // Avoids dividing by zero when the closest point is the centre itself; that target takes
        // damage without a push.
        const glm::vec3 dir = length < 0.00001f ? glm::vec3(0.0f) : offset / length;
        target.DealDamage(Blast::Strength(d2, radius, falloff) * damage, closest, dir, knockback, true);
    });
    SpawnParticle(particle, center);
}

void ExplosiveBarrel::OnCastleBlow() {
    if (_exploded) return;
    // Without its collider the barrel drops out of other explosions' queries while it waits its
    // turn.
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(false);
    WatchForRest(false);
    _supports.ReleaseAll(*this);
    _resting = false;
    _pinned = true;  // held where it is until it goes off
    if (_rigidbody) _rigidbody->SetKinematic(true);
    // Random delays of up to a second spread the blasts out; a barrel not active in the hierarchy
    // goes off at once.
    if (GetGameObject().ActiveInHierarchy())
        StartCoroutine(DelayedRVExplode(Engine::Random::Range(0.0f, 1.0f)));
    else
        RVExplode();
}

Engine::Coroutine ExplosiveBarrel::DelayedRVExplode(float delay) {
    co_await Engine::WaitForSeconds(delay);
    // Does nothing if the barrel has exploded during the wait.
    RVExplode();
}

void ExplosiveBarrel::RVExplode() {
    if (_exploded) return;
    _exploded = true;
    const glm::vec3 center = GetTransform().GetPosition();
    GetGameObject().SetActive(false);
    const float damage = _gameConfig ? _gameConfig->barrelExplosionDamage : 6.0f;
    // Twice the ordinary radius, 7 with the fallback. Damage is handed over unscaled along with
    // the radius, unlike `Explode`, which applies the strength itself.
    const float radius = 2.0f * (_gameConfig ? _gameConfig->barrelExplosionRadius : 3.5f);
    const float knockback = _gameConfig ? _gameConfig->knockbackMultiplier : 0.0f;
    ForEachDestructible(center, radius, [&](Engine::Collider& collider, IDestructible& target) {
        target.DealRVDamage(&collider, &GetTransform(), radius, damage, knockback);
    });
    SpawnParticle(destructionTemplate, center);
}

void ExplosiveBarrel::SpawnParticle(const Engine::Template* particle, glm::vec3 position) {
    if (!particle || !_objectPoolService || (_marketingConfig && _marketingConfig->ParticlesDisabled())) return;
    // Moved towards the camera so the flash is not swallowed by the bricks around the barrel.
    glm::vec3 at = position;
    if (const Engine::Camera* camera = Engine::Camera::Main(GetWorld())) {
        const glm::vec3 toCamera = camera->GetTransform().GetPosition() - position;
        // Moves 2 units along the line to the camera; the length check avoids dividing by zero.
        if (const float d = glm::length(toCamera); d > 0.00001f) at += toCamera / d * 2.0f;
    }
    _objectPoolService->Create(*particle, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// ---------------------------------------------------------------- restore

void ExplosiveBarrel::RestorePosition() {
    GetTransform().SetLocalPositionAndRotation(_basePosition, _baseRotation);
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(true);
    if (_rigidbody) {
        _rigidbody->SetVelocity(glm::vec3(0.0f));
        _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
    _health = maxHealth;
    _exploded = false;
    // Pins again even if the support broke loose during the level. Any rest check this starts for
    // a free barrel ends with the deactivation below.
    Pin(parentObject != nullptr);
    GetGameObject().SetActive(false);  // shown again when chosen at the next level start
}

}  // namespace Corvane
