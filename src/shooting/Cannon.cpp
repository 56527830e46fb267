/*
 * Works out and fires shots, from one screen point or a volley of them. Shoot(x, y) finds the
 * world point under the tap, solves the start velocity and hands it to FireProjectile, which
 * computes the trajectory and picks a standard or perfect hit. The ball leaves from tween code or,
 * on an animated model, when the clip's event calls Shooted; the cached velocity, trajectory and
 * volley bridge that wait. Both ways end in Shoot(startVelocity, trajectory), which fires the
 * laser or passes the ball's numbers to the cannon controller.
 */
#include "shooting/Cannon.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "boosters/BoostersManager.h"
#include "boosters/IncrementalConfig.h"
#include "boosters/PerksManager.h"
#include "common/pools/ObjectPoolService.h"
#include "destruction/DestructibleObjectRoot.h"
#include "shooting/IPerfectTarget.h"
#include "destruction/IDestructible.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/Ballistics.h"
#include "shooting/BaseballInput.h"
#include "shooting/CannonAnimationEvents.h"
#include "shooting/CannonBall.h"
#include "shooting/CannonController.h"
#include "shooting/FrenzyManager.h"
#include "shooting/LaserBehaviour.h"
#include "shooting/TrajectoryManager.h"
#include "ui/hud/HudViews.h"

BB_REFLECT(Corvane::Cannon) {
    using C = Corvane::Cannon;
    t.Field("animator", &C::animator).Field("shotFx", &C::shotFx).Field("perfectFx", &C::perfectFx);
    t.Field("perfectChargeFx", &C::perfectChargeFx).Field("frenzyParticle", &C::frenzyParticle);
    t.Field("cannon", &C::cannon).Field("projectileStartPoint", &C::projectileStartPoint);
    t.Field("cannonLeftRight", &C::cannonLeftRight).Field("cannonUpDown", &C::cannonUpDown);
}

namespace Corvane {

namespace {
// Target z scales of the barrel and seconds to reach them: an ordinary shot squeezes it to 0.75 in
// 0.1 s, a charge to 0.3 in 2 s.
constexpr float kRecoilScale = 0.75f;
constexpr float kRecoilTime = 0.1f;
constexpr float kChargeScale = 0.3f;
constexpr float kChargeTime = 2.0f;
}  // namespace

void Cannon::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_trajectoryManager);
    in.Get(_levelManager);
    in.Get(_cannonController);
    in.Get(_perksManager);
    in.Optional(_boostersManager);
    in.Optional(_perfectViewManager);
    in.Optional(_frenzyManager);
    in.Get(_objectPoolService);
}

void Cannon::Inject() {
    _gameConfig = _abManager->GetCurrentConfig().get();
    // The perk configurations are looked up once, but InitCanonball asks for the perk values at
    // each shot, so the current ones count.
    if (_gameConfig && _gameConfig->incrementalConfig) {
        radiusPerkConfig = _gameConfig->incrementalConfig->GetPerkConfig<RadiusPerkConfig>();
        powerPerkConfig = _gameConfig->incrementalConfig->GetPerkConfig<PowerPerkConfig>();
    }
    _subscriptions += BaseballInput::OnInputChanged.Subscribe(
        [this](float yaw, float pitch) { OnBaseballInputChanged(yaw, pitch); });
    if (auto* events = GetComponentInChildren<CannonAnimationEvents>(true))
        _subscriptions += events->OnShooted.Subscribe([this] { Shooted(); });
    if (_frenzyManager && _gameConfig && _gameConfig->frenzyConfig) {
        _subscriptions += _frenzyManager->OnFrenzyStarted.Subscribe([this] { OnFrenzyStarted(); });
        _subscriptions += _frenzyManager->OnFrenzyEnded.Subscribe([this] { FrenzyEnded(); });
        // A level can unload in the middle of a frenzy, and the particles must not carry over.
        _subscriptions += _levelManager->OnLevelUnloading.Subscribe([this] { FrenzyEnded(); });
    }
}

void Cannon::OnFrenzyStarted() {
    // Zero offsets point the barrel straight at the castle's pivot.
    OnBaseballInputChanged(0.0f, 0.0f);
    PlayEffect(frenzyParticle);
}

void Cannon::FrenzyEnded() {
    if (!frenzyParticle) return;
    frenzyParticle->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
}

// The OnInputChanged event is static and outlives the cannon, so its handler has to be removed
// here.
void Cannon::OnDestroy() {
    _subscriptions.Clear();
    _recoil.Kill();
}

glm::vec3 Cannon::ForwardVector() const {
    return cannonUpDown ? cannonUpDown->GetTransform().Forward() : GetTransform().Forward();
}

glm::vec3 Cannon::StartPoint() const {
    return projectileStartPoint ? projectileStartPoint->GetTransform().GetPosition() : GetTransform().GetPosition();
}

// ---------------------------------------------------------------- launch math

Engine::Ray Cannon::GetRay(float screenPosX, float screenPosY) const {
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (!camera) return {};
    return camera->ScreenPointToRay({screenPosX, screenPosY});
}

// Follows the camera's line through screen point (x, y) to the first thing it hits, and returns a
// point beyond the castle when it hits nothing. isPerfect only picks the flight speed; whether the
// shot counts as perfect is decided later, in CheckPerfect.
glm::vec3 Cannon::GetEndPosition(float x, float y, bool& isPerfect) const {
    isPerfect = false;
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    DestructibleObjectRoot* castle = _levelManager ? _levelManager->targetObject : nullptr;
    if (!camera) return StartPoint();
    // The cannon's distance to the castle's pivot is added to this: a castle 50 away gives a depth
    // of 80.
    float depth = 30.0f;
    if (castle && castle->pivot())
        depth += glm::distance(GetTransform().GetPosition(), castle->pivot()->GetPosition());
    const glm::vec3 farPoint = camera->ScreenToWorldPoint({x, y, depth});
    const glm::vec3 origin = camera->GetTransform().GetPosition();
    const glm::vec3 direction = farPoint - origin;

    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(GetWorld());
    Engine::RaycastHit hit;
    bool found = physics.Raycast(origin, direction, hit);
    // A thin ray can slip past a narrow piece; the sphere of radius 0.5 gives a near miss
    // something to hit.
    if (!found) found = physics.SphereCast(origin, 0.5f, direction, hit);
    if (!found) return farPoint;
    if (hit.rigidbody)
        isPerfect = dynamic_cast<IPerfectTarget*>(hit.rigidbody->GetGameObject().GetComponent<IDestructible>()) != nullptr;
    return hit.point;
}

// The configured speed is the horizontal one, so a faster ball flies a flatter arc. Without a
// configuration the default values of GameConfig apply.
glm::vec3 Cannon::GetStartVelocity(const glm::vec3& endPosition, bool isPerfect) const {
    const GameConfig defaults;
    const GameConfig& config = _gameConfig ? *_gameConfig : defaults;
    const float speed = isPerfect ? config.perfectCannonballVelocity : config.cannonballVelocity;
    return Ballistics::StartVelocity(StartPoint(), endPosition, speed, Engine::PhysicsWorld::Of(GetWorld()).GetGravity());
}

// The preview's velocity: a shot at the castle's pivot at ordinary speed, turned by offset1
// degrees of yaw and offset2 of pitch. Without a castle it is zero, which makes
// OnBaseballInputChanged leave the barrel alone.
glm::vec3 Cannon::GetStartVelocity(float offset1, float offset2) const {
    DestructibleObjectRoot* castle = _levelManager ? _levelManager->targetObject : nullptr;
    if (!castle || !castle->pivot()) return glm::vec3(0.0f);
    const glm::vec3 straight = GetStartVelocity(castle->pivot()->GetPosition(), false);
    return Ballistics::OffsetVelocity(straight, offset1, offset2);
}

// ---------------------------------------------------------------- aiming preview

void Cannon::OnBaseballInputChanged(float yaw, float pitch) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    const glm::vec3 v = GetStartVelocity(yaw, pitch);
    const float h = Ballistics::HorizontalLength(v);
    if (h <= Ballistics::kMinHorizontalDistance) return;
    // A positive turn about x tips the barrel down, hence -v.y: a rise of 10 with h = 10 gives -45
    // degrees.
    if (cannonUpDown)
        cannonUpDown->GetTransform().SetLocalEulerAngles({glm::degrees(std::atan2(-v.y, h)), 0.0f, 0.0f});
    // The y part is dropped so that this joint turns only sideways; the elevation belongs to
    // cannonUpDown.
    if (cannonLeftRight)
        cannonLeftRight->GetTransform().SetRotation(Engine::Transform::LookRotation({v.x, 0.0f, v.z}, {0, 1, 0}));
}

// ---------------------------------------------------------------- shots

void Cannon::Shoot(float x, float y) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    bool isPerfect = false;
    const glm::vec3 end = GetEndPosition(x, y, isPerfect);
    const glm::vec3 start = StartPoint();
    const glm::vec3 toEnd = end - start;
    const float length = glm::length(toEnd);
    // Kept for ShootLaser: a beam runs straight from the muzzle to the end point, unlike the
    // ball's arc. An end point on the muzzle itself has no direction, so the barrel's own is used.
    _laserRay = {start, length > 0.0f ? toEnd / length : ForwardVector()};
    FireProjectile(GetStartVelocity(end, isPerfect));
}

void Cannon::FireProjectile(const glm::vec3& startVelocity) {
    const Trajectory trajectory = _trajectoryManager->GetTrajectory(StartPoint(), startVelocity, kTrajectoryTime);
    // Stored before the hit is chosen, because an animated model fires later, from Shooted, and
    // reads both values there.
    _cachedStartVelocity = startVelocity;
    _cachedTrajectory = trajectory;
    if (CheckPerfect(trajectory))
        PerfectHit(startVelocity, trajectory);
    else
        StandardHit(startVelocity, trajectory);
    // Raised right away, even when the ball leaves only after a charge or at the clip's event.
    _cannonController->OnProjectileConfirmed.Raise(trajectory);
}

// Judged by what the arc hits, not by what was tapped: if an ordinary piece blocks the way to a
// tapped perfect target, the shot is a standard hit. Without a perfectConfig only ForcedPerfect
// can make a shot perfect.
bool Cannon::CheckPerfect(const Trajectory& trajectory) const {
    if (CannonBall::ForcedPerfect()) return true;
    return dynamic_cast<IPerfectTarget*>(trajectory.objectHit) && _gameConfig && _gameConfig->perfectConfig;
}

void Cannon::PlayEffect(Engine::ParticleSystem* fx) {
    if (fx) fx->Play();
}

// Callers must have checked animator, since it is used here without a test.
void Cannon::SetTrigger(const std::string& name) { animator->SetTrigger(name); }

// Kills the previous tween first so that two of them never drive the barrel's z scale together.
// The handle is kept for that and for OnDestroy.
Engine::Tween Cannon::RecoilTween(float scaleZ, float duration) {
    _recoil.Kill();
    Engine::Transform& barrel = cannon ? cannon->GetTransform() : GetTransform();
    _recoil = Engine::Tweens::ScaleAxis(Engine::TweenManager::Of(GetWorld()), barrel, Engine::Axis::Z, scaleZ, duration);
    return _recoil;
}

void Cannon::StandardHit(const glm::vec3& startVelocity, const Trajectory& trajectory) {
    // Only the tween-animated model fires at once; an animated model fires at its clip's firing frame. A
    // model missing its animator falls back to the tween recoil rather than never firing.
    if (GetGameObject().GetName() != kTweenCannonName && animator) {
        SetTrigger("Shoot");
        return;
    }
    PlayEffect(shotFx);
    // Two yoyo loops squeeze the barrel and bring it back, 0.2 s in all.
    RecoilTween(kRecoilScale, kRecoilTime).SetLoops(2, Engine::LoopType::Yoyo);
    Shoot(startVelocity, trajectory);
}

// Squeezes the barrel for 2 s, then fires and stretches it to full length in 0.1 s. The callback
// runs long after this call has returned, so it owns fire.
void Cannon::ChargeThen(std::function<void()> fire) {
    PlayEffect(perfectChargeFx);
    RecoilTween(kChargeScale, kChargeTime).SetLink(*this).OnComplete([this, fire = std::move(fire)] {
        PlayEffect(perfectFx);
        fire();
        RecoilTween(1.0f, kRecoilTime).SetLink(*this);
    });
}

void Cannon::PerfectHit(const glm::vec3& startVelocity, const Trajectory& trajectory) {
    if (GetGameObject().GetName() != kTweenCannonName && animator) {
        PlayEffect(perfectChargeFx);
        if (_perfectViewManager) _perfectViewManager->Show();
        SetTrigger("Perfect");
        return;
    }
    // Captures copies, because the caller's references may be gone when the charge ends.
    ChargeThen([this, startVelocity, trajectory] {
        if (_perfectViewManager) _perfectViewManager->Show();
        Shoot(startVelocity, trajectory);
    });
}

// One clip event serves single shots and volleys, and _volleyWaiting tells them apart. It is
// cleared before the volley spawns, so the next event fires a single shot again.
void Cannon::Shooted() {
    if (_volleyWaiting) {
        _volleyWaiting = false;
        const std::vector<ShootInputData> volley = std::move(_shootInputData);
        // A moved-from vector has unspecified contents, so it is emptied explicitly.
        _shootInputData.clear();
        SpawnFrenzyCannonballs(volley);
        return;
    }
    Shoot(_cachedStartVelocity, _cachedTrajectory);
}

void Cannon::Shoot(const glm::vec3& startVelocity, const Trajectory& trajectory) {
    // An active laser booster replaces the ball altogether, for perfect shots too.
    if (auto laser = _boostersManager ? std::dynamic_pointer_cast<LaserBoosterItem>(_boostersManager->activeBooster())
                                      : nullptr) {
        ShootLaser(*laser);
        return;
    }
    PlayEffect(trajectory.IsPerfect() ? perfectFx : shotFx);
    InitCanonball(startVelocity, trajectory);
}

void Cannon::ShootLaser(const LaserBoosterItem& laser) {
    if (!laser.laserCannonBall) return;
    Engine::GameObject* object = _objectPoolService->Create(*laser.laserCannonBall, _laserRay.origin, glm::quat(1, 0, 0, 0));
    if (auto* beam = object ? object->GetComponent<LaserBehaviour>() : nullptr) beam->Init(laser.dps, laser.radius, _laserRay);
}

void Cannon::InitCanonball(const glm::vec3& startVelocity, const Trajectory& trajectory) {
    const GameConfig defaults;
    const GameConfig& config = _gameConfig ? *_gameConfig : defaults;
    float radiusFactor = 1.0f, powerFactor = 1.0f;
    // Perk values are percentages: 100 gives a factor of 2, and no perk configuration leaves it at
    // 1.
    if (radiusPerkConfig) radiusFactor += _perksManager->GetPerkValue(*radiusPerkConfig) * 0.01f;
    if (powerPerkConfig) powerFactor += _perksManager->GetPerkValue(*powerPerkConfig) * 0.01f;
    float baseDamage = config.baseCannonballDamage;
    float baseRadius = config.baseCannonballExplosion;
    if (_boostersManager)
        if (auto explosion = std::dynamic_pointer_cast<ExplosionBoosterItem>(_boostersManager->activeBooster())) {
            // The booster replaces the configured base values, and the perk factors still multiply
            // them.
            baseDamage = explosion->explosionDamage;
            baseRadius = explosion->explosionRadius;
        }
    // The cube root makes the blast's volume, not its radius, grow by the factor: a factor of 2
    // gives about 1.26 times the radius, while the knockback doubles.
    _cannonController->Shoot(StartPoint(), startVelocity, trajectory, powerFactor * baseDamage,
                             std::cbrt(radiusFactor) * baseRadius, radiusFactor * config.knockbackMultiplier);
}

void Cannon::ShootFrenzy(const std::vector<ShootInputData>& frenzyInputQueue) {
    if (GetGameObject().GetName() != kTweenCannonName && animator) {
        PlayEffect(perfectChargeFx);
        // The volley and its flag are stored before the trigger, so that Shooted finds them when
        // the clip reaches its event.
        _shootInputData = frenzyInputQueue;
        _volleyWaiting = true;
        SetTrigger("Perfect");
        return;
    }
    ChargeThen([this, volley = frenzyInputQueue] { SpawnFrenzyCannonballs(volley); });
}

// Resolves each screen point when the volley fires, so the shots meet the castle as it stands then
// and not as it stood at the tap. The balls bypass FireProjectile, so none of them raises
// OnProjectileConfirmed or starts a charge of its own.
void Cannon::SpawnFrenzyCannonballs(const std::vector<ShootInputData>& queue) {
    std::vector<Trajectory> trajectories;
    trajectories.reserve(queue.size());
    for (const ShootInputData& input : queue) {
        bool isPerfect = false;
        const glm::vec3 end = GetEndPosition(input.posX, input.posY, isPerfect);
        const glm::vec3 v = GetStartVelocity(end, isPerfect);
        trajectories.push_back(_trajectoryManager->GetTrajectory(StartPoint(), v, kTrajectoryTime));
        Shoot(v, trajectories.back());
    }
    // Passes on the arcs together, in the order of the queue, once each input has been fired.
    if (_frenzyManager) _frenzyManager->OnFrenzyShoot(trajectories);
}

}  // namespace Corvane
