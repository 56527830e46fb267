/*
 * Runs one castle piece through its life: frozen in place, woken, broken, then hidden by damage or
 * water, and restored for a rebuild. Initialize records the base pose and joins the contact graph,
 * and Start reads the config. Damage goes through SetDamage, which breaks or destroys, while
 * Unfreeze frees the body and passes the wake to higher neighbours through the cache node.
 * UpdateCallback then watches the moving piece and may freeze it again. In optimised mode a piece
 * takes updates while awake; otherwise it stays subscribed while enabled.
 */
#include "destruction/DestructibleObjectElement.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "common/pools/ComponentCache.h"
#include "common/pools/ObjectPoolService.h"
#include "common/update/UpdateManager.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/DestructibleWakeQueue.h"
#include "destruction/FragileElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "environment/WaterLevel.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::DestructibleObjectElement) {}

namespace Corvane {

Engine::Event<DestructibleObjectElement*> DestructibleObjectElement::OnAnyElementBroken;
Engine::Event<DestructibleObjectElement*> DestructibleObjectElement::OnAnyElementHitGround;

namespace {
constexpr float kMovedOutOfPlaceSqr = 0.25f;  // 0.5 units
constexpr float kSplashFallSpeed = -8.0f;
constexpr float kDrowningDrag = 5.0f;
}  // namespace

void DestructibleObjectElement::InjectFields(Engine::Injector& in) {
    in.Optional(_abManager);
    in.Optional(_componentCache);
    in.Optional(_updateManager);
    in.Optional(_waterSplashesParticle, "WaterSplashesParticle");
    in.Optional(_cache);
    in.Optional(_objectPoolService);
    in.Optional(_levelManager);
}

Engine::Transform& DestructibleObjectElement::transformCached() {
    if (!_transformCached) _transformCached = &GetTransform();
    return *_transformCached;
}

// Grows linearly from level 1: with an increase of 0.1 per level, level 3 gives 1 + 0.1 * 2 = 1.2.
// Without the incremental config thresholds stay unscaled.
float DestructibleObjectElement::LevelMultiplier() const {
    if (!_gameConfig || !_gameConfig->incrementalConfig) return 1.0f;
    const int level = _levelManager ? _levelManager->loadedLevel : 1;
    return 1.0f + _gameConfig->incrementalConfig->bricksHealthIncreasePerLevel * static_cast<float>(level - 1);
}

void DestructibleObjectElement::Initialize() {
    // A call that comes too early does nothing and can be repeated, as Start and RestorePosition
    // both do. Once it has succeeded, _initialized protects the base pose from being overwritten
    // by that of a fallen piece.
    if (!IsEnabled() || !GetGameObject().ActiveInHierarchy() || _initialized || !_abManager) return;
    DestructibleObjectRoot* root = _componentCache
                                       ? _componentCache->GetComponentInParent<DestructibleObjectRoot>(GetGameObject())
                                       : GetComponentInParent<DestructibleObjectRoot>();
    // Pieces sit directly under the root so that their base pose is relative to the castle.
    if (root && GetGameObject().GetParent() != &root->GetGameObject())
        GetGameObject().SetParent(&root->GetGameObject(), true);

    _initialized = true;
    _disabledByRV = false;
    rigidbodyCached = GetComponent<Engine::Rigidbody>();
    _hasRigidBody = rigidbodyCached != nullptr;
    _colliders.clear();
    GetGameObject().GetComponentsInChildren(_colliders, true);

    // Read after the reparenting above, which changes the local position and rotation.
    const glm::vec3 p = transformCached().GetLocalPosition();
    _basePositionX = p.x;
    _basePositionY = p.y;
    _basePositionZ = p.z;
    _baseRotation = transformCached().GetLocalRotation();

    if (_hasRigidBody && _cache) {
        // The node exists before the neighbours are probed, and the piece freezes last, once its
        // connections are known.
        _cacheNode = &_cache->GetOrCreateNode(*this);
        RestoreConnections();
        Freeze();
    } else if (_hasRigidBody) {
        Freeze();
    }
}

void DestructibleObjectElement::Start() {
    Initialize();
    if (!_hasRigidBody) return;
    _started = true;
    const auto& config = _abManager->GetCurrentConfig();
    // Not owned: the config must outlive the piece's use of this pointer. Without one, Start ends
    // here and the piece gets no thresholds.
    _gameConfig = config ? &*config : nullptr;
    if (!_gameConfig) return;
    _cheepUpdateQuantity = _gameConfig->cheepUpdateQuantity;
    _disappearRandRange = _gameConfig->BrickDisappearRandRange;
    DisappearRandNeeded = _gameConfig->BrickDisappearRandNeeded;
    _optimize = _gameConfig->useOptimizationConfig;
    if (!_optimize) SubscribeUpdates();

    const FragileBricksConfig* fragile = _gameConfig->fragileBricksHealthConfig.get();
    if (fragile && GetComponent<FragileElement>()) {
        _bricksBreakDamage = fragile->breakDamageThreshold;
        _bricksDestroyDamage = fragile->destroyDamageThreshold;
        if (fragile->material)
            if (auto* renderer = GetGameObject().GetComponentInChildren<Engine::MeshRenderer>(true))
                renderer->SetSharedMaterial(fragile->material);
    } else {
        _bricksBreakDamage = _gameConfig->brickBreakDamageThreshold;
        _bricksDestroyDamage = _gameConfig->brickDestroyDamageThreshold;
    }
    // The break threshold doubles as mass, so tougher bricks are heavier; the level multiplier
    // does not enter.
    rigidbodyCached->SetMass(_bricksBreakDamage);
    rigidbodyCached->SetConstraints(Engine::RigidbodyConstraints::None);
    _currentDamage = 0.0f;
    // Kept squared so that BrokenCheck can compare it with a squared speed and skip the root: a
    // threshold of 20 is stored as 400.
    _disableColliderSpeedThresholdSqr = _gameConfig->disableColliderSpeedThreshold * _gameConfig->disableColliderSpeedThreshold;
}

// _everyFrame makes repeated calls harmless, so Start and OnEnable can both ask. Unloading a level
// also takes the piece out of the updates, even if it is still enabled.
void DestructibleObjectElement::SubscribeUpdates() {
    if (_everyFrame || !_updateManager) return;
    _updateManager->Subscribe(this);
    _everyFrame = true;
    if (_levelManager)
        _levelUnloading = _levelManager->OnLevelUnloading.Subscribe([this] {
            if (_everyFrame && _updateManager) _updateManager->UnSubscribe(this);
            _everyFrame = false;
        });
}

void DestructibleObjectElement::UnsubscribeUpdates() {
    if (_everyFrame && _updateManager) _updateManager->UnSubscribe(this);
    _everyFrame = false;
    _levelUnloading.Reset();
}

// Before Start has run, _started holds this back, because the mode is not yet read from the
// config.
void DestructibleObjectElement::OnEnable() {
    // A piece destroyed during play and reactivated by a rebuild must be back in the per-frame dispatch,
    // or it could never break, drown or freeze again.
    if (_started && !_optimize && _gameConfig) SubscribeUpdates();
}

// The two modes track their subscription with different flags: _everyFrame for the permanent one,
// _suscribed for the one that lasts from Unfreeze to Freeze.
void DestructibleObjectElement::OnDisable() {
    if (!_optimize) {
        UnsubscribeUpdates();
    } else if (_suscribed) {
        if (_updateManager) _updateManager->UnSubscribe(this);
        _suscribed = false;
    }
}

void DestructibleObjectElement::OnDestroy() {
    if (_cache) _cache->Forget(*this);
}

// Takes the new total, not an increment. With a multiplier of 1.2 and thresholds of 50 and 100,
// the piece breaks at 60 and is destroyed at 120; a jump straight to 150 does both, break events
// first. An unchanged total skips the tests.
void DestructibleObjectElement::SetDamage(float value) {
    if (value == _currentDamage) return;
    _currentDamage = value;
    const float m = LevelMultiplier();
    if (!isBroken && _currentDamage >= m * _bricksBreakDamage) BreakObject();
    if (_currentDamage >= m * _bricksDestroyDamage) DestroyObject();
}

void DestructibleObjectElement::BreakObject() {
    if (isBroken) return;
    // Set before the events, so a listener that causes more damage cannot raise them a second
    // time.
    isBroken = true;
    OnElementBroken(this);
    OnAnyElementBroken(this);
}

// Deactivates and keeps the object, so that RestorePosition can bring it back.
void DestructibleObjectElement::DestroyObject() { GetGameObject().SetActive(false); }

bool DestructibleObjectElement::DealDamage(float damage, glm::vec3 hitPosition, glm::vec3 dir,
                                           float knockbackMultiplier, bool /*isDirectHit*/) {
    SetDamage(_currentDamage + damage);
    if (!isBroken) return false;  // below the break threshold a frozen piece stays frozen and unpushed
    // With a range of 10 and 3 needed, rolls 0 to 3 make the piece vanish: four of ten outcomes,
    // since the comparison includes the limit.
    const int roll = Engine::Random::Range(0, _disappearRandRange);
    if (_optimize && roll <= DisappearRandNeeded) {
        // Broken pieces that are hit again vanish instead of adding loose bodies.
        LeaveSimulation();
        transformCached().SetPosition(glm::vec3(0.0f, c_DESTROY_POSITION, 0.0f));
        HideOnNextFrame();
        // The node compares heights with the position just set, not with the place where the piece
        // stood.
        if (DestructibleCache::Node* node = CacheNode()) node->UnfreezeTouching(false);
        return false;
    }
    // The body has to stop being kinematic first, or the push below would not move it.
    Unfreeze(true, false);
    if (rigidbodyCached)
        rigidbodyCached->AddForceAtPosition(dir * (damage * knockbackMultiplier), hitPosition, Engine::ForceMode::Force);
    return false;
}

float DestructibleObjectElement::LaserHit(float damage, Engine::Ray /*ray*/) {
    const float before = _currentDamage;
    SetDamage(before + damage);
    // What passes on to the next target: with 30 damage taken before, a threshold of 40 and a hit
    // of 50, the piece absorbs 10 and 40 is left. Uses the total from before SetDamage.
    const float leftover = std::max(0.0f, damage - _bricksBreakDamage + before);
    if (isBroken) {
        // Wakes the pieces above before this one disappears, so they do not hang in the air.
        Unfreeze(true, false);
        DestroyObject();
    }
    return leftover;
}

void DestructibleObjectElement::DealRVDamage(Engine::Collider* thisCollider, Engine::Transform* dynamiteTransform,
                                             float radius, float damage, float knockBack) {
    // About half the pieces are simply hidden, with no damage, break event or wake of their
    // neighbours.
    if (Engine::Random::Value() <= 0.5f) {
        GetGameObject().SetActive(false);
        return;
    }
    if (!thisCollider || !dynamiteTransform) return;
    const glm::vec3 centre = dynamiteTransform->GetPosition();
    const glm::vec3 closest = thisCollider->ClosestPoint(centre);
    const glm::vec3 delta = closest - centre;
    const float d2 = glm::dot(delta, delta);
    const bool falloff = _gameConfig && (_gameConfig->incrementalConfig || _gameConfig->fixedExplosionRange);
    // With falloff the loss grows with squared distance: at radius 4 and distance 2 it is 4 / 16,
    // leaving 75% of the damage. Otherwise it depends on the radius alone, 1 / 4 at any distance.
    // The radius must not be zero.
    const float f = falloff ? d2 / (radius * radius) : 1.0f / radius;
    const float length = glm::length(delta);
    // A blast centre inside the collider gives a zero delta; the zero direction avoids dividing by
    // it, and the piece is woken without a push.
    const glm::vec3 dir = length < 0.00001f ? glm::vec3(0.0f) : delta / length;
    OnRVDamage((1.0f - f) * damage, closest, dir, knockBack);
}

// Here damage scales the force and is not added to the piece's total. Waking with byRV also sets
// _disabledByRV, which ends update checks and contact forwarding for this piece.
void DestructibleObjectElement::OnRVDamage(float damage, glm::vec3 point, glm::vec3 dir, float knockBack) {
    Unfreeze(true, true);
    if (rigidbodyCached) rigidbodyCached->AddForceAtPosition(dir * (damage * knockBack), point, Engine::ForceMode::Force);
}

// In optimised mode a frozen piece leaves the updates; otherwise it stays subscribed and
// UpdateCallback returns at once.
void DestructibleObjectElement::Freeze() {
    if (_optimize && _suscribed) {
        if (_updateManager) _updateManager->UnSubscribe(this);
        _suscribed = false;
    }
    isFrozen = true;
    if (rigidbodyCached) {
        rigidbodyCached->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Discrete);
        rigidbodyCached->SetKinematic(true);
    }
}

DestructibleWakeQueue& DestructibleObjectElement::WakeQueue() {
    if (!_wakeQueue) _wakeQueue = &DestructibleWakeQueue::Of(GetWorld());
    return *_wakeQueue;
}

void DestructibleObjectElement::WakeFromBelow(bool byRV) {
    // A piece can be reached through several supports; the pending flag keeps it from being queued
    // twice.
    if (!isFrozen || _wakePending) return;
    // Over budget, a visible piece waits in the queue. A hidden one is unfrozen directly, as it
    // does not count against the budget.
    if (!WakeQueue().HasBudget() && GetGameObject().ActiveInHierarchy()) {
        _wakePending = true;
        WakeQueue().Enqueue(*this, byRV);
        return;
    }
    Unfreeze(true, byRV);
}

void DestructibleObjectElement::WakeQueued(bool byRV) {
    // The flag was cleared by a direct unfreeze or a rebuild, so the queued entry is void.
    if (!_wakePending) return;
    Unfreeze(true, byRV);
}

// With withChild the wake climbs: the node calls WakeFromBelow on higher neighbours, which comes
// back here for each that is frozen and within budget.
void DestructibleObjectElement::Unfreeze(bool withChild, bool byRV) {
    _wakePending = false;
    if (!isFrozen) return;
    if (GetGameObject().ActiveInHierarchy()) WakeQueue().CountWake();
    if (byRV) _disabledByRV = true;
    // A hidden piece (vanished, destroyed, drowned) can still be reached through a neighbour's contacts: it
    // must not join the per-frame calls, since nothing would take it out again before it is freed.
    if (_optimize && !_suscribed && !byRV && GetGameObject().ActiveInHierarchy()) {
        if (_updateManager) _updateManager->Subscribe(this);
        _suscribed = true;
        _currentUpdateCount = 0;
    }
    // Cleared before the neighbours are visited, so a wake that leads back to this piece stops at
    // the check above.
    isFrozen = false;
    // A direct raise: no break or destroy test until the next damage change.
    if (_gameConfig) _currentDamage = std::max(_currentDamage, _gameConfig->minBrickDamageAfterUnfreezing);
    if (rigidbodyCached) {
        rigidbodyCached->SetKinematic(false);
        if (!byRV) rigidbodyCached->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous);
    }
    if (withChild)
        if (DestructibleCache::Node* node = CacheNode()) node->UnfreezeTouching(byRV);
}

DestructibleCache::Node* DestructibleObjectElement::CacheNode() {
    // The cache owns the node and drops it with a destroyed piece: look it up instead of trusting the pointer
    // kept since initialisation (a stale one crashed the freeze test once resting pieces were retired).
    _cacheNode = _cache ? _cache->FindNode(*this) : nullptr;
    return _cacheNode;
}

bool DestructibleObjectElement::HasFrozenSupport() {
    DestructibleCache::Node* node = CacheNode();
    return node && node->HasSleepingBelow();
}

void DestructibleObjectElement::UpdateCallback() {
    if (isFrozen || _disabledByRV) return;
    ++_currentUpdateCount;
    // A resting body freezes again when it lies on a frozen piece or, in optimised mode, after
    // enough updates since waking: with a quantity of 5, from the sixth call on.
    if (rigidbodyCached && rigidbodyCached->IsSleeping() &&
        ((_optimize && _currentUpdateCount > _cheepUpdateQuantity) || HasFrozenSupport()))
        Freeze();
    // The water test waits until the piece is broken; one that breaks in this call is tested on
    // the next.
    if (!isBroken) {
        BrokenCheck();
        return;
    }
    const glm::vec3 position = transformCached().GetPosition();
    if (!isDrowning && position.y < WaterLevel::waterLevel) {
        // The splash depends on the fall speed, so it comes before the drag change and the
        // deactivation.
        CheckForSplashes(position);
        SetDrowning(true);
        DestroyObject();
    }
}

bool DestructibleObjectElement::PositionHasChanged() const {
    const glm::vec3 base(_basePositionX, _basePositionY, _basePositionZ);
    // Local to the parent, so moving the whole castle does not count. An offset of (0.4, 0.2, 0)
    // gives 0.20 and passes as in place; (0.4, 0.4, 0) gives 0.32 and breaks the piece.
    const glm::vec3 d = _transformCached ? _transformCached->GetLocalPosition() - base : glm::vec3(0.0f);
    return glm::dot(d, d) > kMovedOutOfPlaceSqr;
}

void DestructibleObjectElement::BrokenCheck() {
    if (PositionHasChanged()) BreakObject();
    // A zero threshold turns this off. Disabled colliders stay off until RestorePosition enables
    // them.
    if (_disableColliderSpeedThresholdSqr > 0.0f && rigidbodyCached) {
        const glm::vec3 v = rigidbodyCached->GetVelocity();
        // Flying debris costs no contacts: it falls through everything.
        if (glm::dot(v, v) > _disableColliderSpeedThresholdSqr)
            for (Engine::BoxCollider* c : _colliders) c->SetEnabled(false);
    }
}

void DestructibleObjectElement::CheckForSplashes(glm::vec3 position) {
    // Faster falls have a more negative y: -10 makes a splash, -8 or a slow sink does not.
    if (_disabledByRV || !rigidbodyCached || rigidbodyCached->GetVelocity().y >= kSplashFallSpeed) return;
    if (!_objectPoolService || !_waterSplashesParticle) return;
    Engine::GameObject* splash = _objectPoolService->Create(
        *_waterSplashesParticle, glm::vec3(position.x, WaterLevel::waterLevel, position.z), glm::quat(1, 0, 0, 0));
    if (splash) splash->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void DestructibleObjectElement::SetDrowning(bool newIsDrowning) {
    isDrowning = newIsDrowning;
    if (_initialized && rigidbodyCached) {
        rigidbodyCached->SetDrag(newIsDrowning ? kDrowningDrag : 0.0f);
        rigidbodyCached->SetAngularDrag(newIsDrowning ? kDrowningDrag : 0.0f);
    }
}

void DestructibleObjectElement::StopMovement() {
    if (!_initialized || !rigidbodyCached) return;
    rigidbodyCached->SetVelocity(glm::vec3(0.0f));
    rigidbodyCached->SetAngularVelocity(glm::vec3(0.0f));
}

void DestructibleObjectElement::LeaveSimulation() {
    // Colliders first, so that removing the body leaves no static collider behind; every vanished piece
    // goes to the same far point, and anything still simulated there would pile up with all the others.
    for (Engine::BoxCollider* c : _colliders) c->SetEnabled(false);
    if (rigidbodyCached) rigidbodyCached->SetEnabled(false);
}

void DestructibleObjectElement::HideOnNextFrame() {
    // A piece the same hit already destroyed is out of the hierarchy, where no routine runs: hide it now.
    if (!GetGameObject().ActiveInHierarchy()) {
        GetGameObject().SetActive(false);
        return;
    }
    StartCoroutine(HideAtEndOfFrame());
}

Engine::Coroutine DestructibleObjectElement::HideAtEndOfFrame() {
    // Waiting lets DealDamage finish waking the neighbours while this object is still active.
    co_await Engine::WaitForEndOfFrame();
    GetGameObject().SetActive(false);
}

void DestructibleObjectElement::RestorePosition() {
    Initialize();
    // In the non-optimised mode reactivation also resubscribes the piece, through OnEnable.
    GetGameObject().SetActive(true);
    transformCached().SetLocalPositionAndRotation(glm::vec3(_basePositionX, _basePositionY, _basePositionZ),
                                                  _baseRotation);
    _currentDamage = 0.0f;
    isBroken = false;
    _wakePending = false;  // a wake queued before the rebuild belongs to the castle that fell
    SetDrowning(false);
    // The body before its colliders: enabled alone, a collider would briefly join physics as a static one.
    if (rigidbodyCached) rigidbodyCached->SetEnabled(true);
    for (Engine::BoxCollider* c : _colliders) c->SetEnabled(true);
    // Speed left from the fall would otherwise return at the next wake; Freeze then makes the body
    // kinematic.
    StopMovement();
    Freeze();
}

// Register probes where the colliders are now, so on a rebuild the pieces must be back in place
// before this runs.
void DestructibleObjectElement::RestoreConnections() {
    if (_hasRigidBody && _cache) _cache->Register(*this);
}

void DestructibleObjectElement::RaiseHitGroundEvent() { OnAnyElementHitGround(this); }

void DestructibleObjectElement::EnableHighPrecissionCollision() {
    if (!rigidbodyCached) return;
    rigidbodyCached->SetKinematic(false);
    rigidbodyCached->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous);
}

// In optimised mode a broken or grounded piece stops updating the graph, which saves work for
// loose debris; its existing entries remain.
bool DestructibleObjectElement::ForwardsContacts() const {
    return _cache && !_disabledByRV && (!_optimize || (!isBroken && !IsGrounded));
}

void DestructibleObjectElement::OnCollisionEnter(const Engine::Collision& collision) {
    if (ForwardsContacts()) _cache->OnContactBegan(*this, collision);
}

void DestructibleObjectElement::OnCollisionExit(const Engine::Collision& collision) {
    if (!ForwardsContacts() || !_hasRigidBody) return;
    // When neither side is moved by physics, the end of a contact is no real separation. Dropping
    // the entry would lose the link that later wakes the upper piece.
    if (!rigidbodyCached->IsKinematic() || (collision.rigidbody && !collision.rigidbody->IsKinematic()))
        _cache->OnContactEnded(*this, collision);
}

}  // namespace Corvane
