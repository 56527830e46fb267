/*
 * Steers the virtual cameras of the play scene, one rig per phase. Each rig fetches its
 * dependencies in InjectFields and then, in Inject, runs the base set-up and subscribes to events
 * of the level, cannon, frenzy or camera service. From there on it is driven by events: handlers
 * look up the rig's camera, do nothing if there is none, and either assign new follow and look-at
 * targets or move the nodes the camera already tracks.
 */
#include "cameras/CameraRigs.h"

#include <glm/geometric.hpp>

#include "cameras/CameraService.h"
#include "cameras/CameraMarkers.h"
#include "cameras/CrashViewPlacement.h"
#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "shooting/CannonBall.h"
#include "shooting/CannonController.h"
#include "shooting/CannonSetup.h"
#include "shooting/FrenzyManager.h"
#include "shooting/Trajectory.h"

BB_REFLECT(Corvane::AimCameraController) { t.Base<Corvane::VirtualCameraController>(); }
BB_REFLECT(Corvane::ShootCameraController) { t.Base<Corvane::VirtualCameraController>(); }
BB_REFLECT(Corvane::CrashCameraController) {
    t.Base<Corvane::VirtualCameraController>();
    t.Field("distanceXZ", &Corvane::CrashCameraController::distanceXZ)
        .Field("distanceY", &Corvane::CrashCameraController::distanceY);
}
BB_REFLECT(Corvane::OverviewCameraController) { t.Base<Corvane::VirtualCameraController>(); }
BB_REFLECT(Corvane::FrenzyCameraController) {
    t.Base<Corvane::VirtualCameraController>();
    t.Field("height", &Corvane::FrenzyCameraController::height);
}
BB_REFLECT(Corvane::LaserCameraController) { t.Base<Corvane::VirtualCameraController>(); }

namespace Corvane {
namespace {
/// Subscribes `rig` to make its camera look at the castle's pivot (and, with `lookAtNodes`, at the level's
/// look-at node when one is set).
void LookAtTheCastle(VirtualCameraController& rig, LevelManager& level, Engine::SubscriptionSet& subscriptions,
                     bool lookAtNodes) {
    // A null castle or one without a pivot is ignored, so the camera keeps its previous look-at
    // target.
    subscriptions += level.OnTargetObjectChanged.Subscribe([&rig](DestructibleObjectRoot* root) {
        if (root && root->pivot())
            if (Engine::VirtualCamera* camera = rig.virtualCamera()) camera->SetLookAt(root->pivot());
    });
    if (!lookAtNodes) return;
    // Writes the same look-at target as the castle handler, so the event raised last wins.
    subscriptions += level.OnLookAtObjectChanged.Subscribe([&rig](Engine::Transform* node) {
        if (Engine::VirtualCamera* camera = rig.virtualCamera()) camera->SetLookAt(node);
    });
}

void MoveTarget(Engine::Transform* target, const glm::vec3& position) {
    // Rigs pass in whatever the camera currently follows or looks at, which may be unset.
    if (target) target->SetPosition(position);
}
}  // namespace

// ---------------------------------------------------------------- aim

void AimCameraController::InjectFields(Engine::Injector& in) {
    VirtualCameraController::InjectFields(in);
    in.Get(_levelManager);
}

void AimCameraController::Inject() {
    VirtualCameraController::Inject();
    // Passing false leaves out the level's look-at node, so aiming stays on the castle's pivot.
    LookAtTheCastle(*this, *_levelManager, subscriptions, false);
}

// ---------------------------------------------------------------- shoot

void ShootCameraController::InjectFields(Engine::Injector& in) {
    VirtualCameraController::InjectFields(in);
    in.Get(_cannonController);
    in.Get(_marketingConfig);
}

void ShootCameraController::Awake() {
    Engine::GameObject* parent = GetGameObject().GetParent();
    Engine::GameObject* holder = parent ? parent->GetParent() : nullptr;
    // The node is created beside the rig's parent, not under it, so moving the parent does not
    // drag the hit point along. With no parent or grandparent, holder is null.
    hitPosition = &GetWorld().CreateGameObject("ShotCameraLookAt", holder).GetTransform();
}

void ShootCameraController::Inject() {
    VirtualCameraController::Inject();
    subscriptions += _cannonController->OnProjectileShoot.Subscribe(
        [this](CannonBall* ball, const Trajectory& trajectory) { OnShot(ball, trajectory); });
    // The event belongs to the CannonBall class, not to one ball, and the handler ignores which
    // ball raised it. Dropping both targets means the camera no longer refers to the ball's
    // transform once the flight is over.
    subscriptions += CannonBall::OnTargetReached.Subscribe([this](CannonBall*) {
        if (Engine::VirtualCamera* camera = virtualCamera()) {
            camera->SetFollow(nullptr);
            camera->SetLookAt(nullptr);
        }
    });
    blendTime = 1.6f;
}

// Asks the marketing configuration on each call, so a changed switch counts from the next query
// on.
bool ShootCameraController::IsAvailable() const { return !_marketingConfig->CameraStaysAfterShot(); }

void ShootCameraController::OnShot(CannonBall* ball, const Trajectory& trajectory) {
    Engine::VirtualCamera* camera = virtualCamera();
    if (!camera || !ball) return;
    camera->SetFollow(&ball->GetTransform());
    if (hitPosition) {
        // The node is moved before it becomes the look-at target, so the camera does not aim at
        // the previous shot's hit point.
        hitPosition->SetPosition(trajectory.HitPosition());
        camera->SetLookAt(hitPosition);
    }
    const glm::vec3 velocity = ball->Velocity();
    const glm::vec2 horizontal(velocity.x, velocity.z);
    const float speed = glm::length(horizontal);
    // Normalizes the horizontal flight direction; an almost vertical shot has no usable direction,
    // and the zero vector avoids a division by zero.
    const glm::vec2 d = speed > 1e-5f ? horizontal / speed : glm::vec2(0.0f);
    // Places the camera 4 units behind the ball against its horizontal flight and 1.5 above it. A
    // velocity of (3, 10, 4) has horizontal speed 5 and d = (0.6, 0.8), giving the offset (-2.4,
    // 1.5, -3.2). It is worked out once per shot and does not turn with the ball later.
    camera->followOffset = glm::vec3(-4.0f * d.x, 1.5f, -4.0f * d.y);
}

// ---------------------------------------------------------------- crash

void CrashCameraController::InjectFields(Engine::Injector& in) {
    VirtualCameraController::InjectFields(in);
    in.Get(_levelManager);
    in.Get(_cannonController);
    in.Get(_marketingConfig);
}

void CrashCameraController::Inject() {
    VirtualCameraController::Inject();
    subscriptions += _cannonController->OnProjectileShoot.Subscribe([this](CannonBall*, const Trajectory& trajectory) {
        Engine::VirtualCamera* camera = virtualCamera();
        CrashViewPlacement view;
        if (!camera || !CrashViewPlacement::For(trajectory, _levelManager->targetObject,
                                                _cannonController->GetTransform().GetPosition(), distanceXZ,
                                                distanceY, view))
            return;
        // Moves the nodes the camera already tracks instead of assigning new ones, so the camera
        // must have been set up with a follow and a look-at node; an unset one is skipped.
        MoveTarget(camera->GetLookAt(), view.lookTarget);
        MoveTarget(camera->GetFollow(), view.position);
    });
}

bool CrashCameraController::IsAvailable() const { return !_marketingConfig->CameraStaysAfterShot(); }

// ---------------------------------------------------------------- overview

void OverviewCameraController::InjectFields(Engine::Injector& in) {
    // The base call must stay: Inject uses cameraService, which is not among the dependencies
    // fetched here.
    VirtualCameraController::InjectFields(in);
    in.Get(_levelManager);
    in.Get(_abManager);
    in.Get(_cannonController);
}

void OverviewCameraController::Inject() {
    VirtualCameraController::Inject();
    // Stays in force even with a fixed position: the flag below holds the follow target only, not
    // the look-at target.
    LookAtTheCastle(*this, *_levelManager, subscriptions, true);
    const GameConfig* config = _abManager->GetCurrentConfig().get();
    if (config && config->newOverviewCameraPosition)
        if (auto* marker = _cannonController->GetComponentInChildren<NewOverviewCameraPosition>(true)) {
            if (Engine::VirtualCamera* camera = virtualCamera()) camera->SetFollow(&marker->GetTransform());
            // From here on the position events of the levels are ignored, so the camera stays with
            // the marker under the cannon. If the setting is on but no marker is found, the flag
            // stays false and the levels' positions are used.
            _fixedPosition = true;
        }
    subscriptions += cameraService->OnOverviewCameraPositionChanged.Subscribe([this](Engine::Transform* position) {
        if (_fixedPosition) return;
        if (Engine::VirtualCamera* camera = virtualCamera()) camera->SetFollow(position);
    });
}

// ---------------------------------------------------------------- frenzy

void FrenzyCameraController::InjectFields(Engine::Injector& in) {
    VirtualCameraController::InjectFields(in);
    in.Get(_levelManager);
    // Optional, so the rig also works in a context without frenzy; Inject then makes no
    // subscription.
    in.Optional(_frenzyManager);
}

void FrenzyCameraController::Inject() {
    VirtualCameraController::Inject();
    if (_frenzyManager)
        subscriptions += _frenzyManager->OnFrenzyShoot.Subscribe(
            [this](const std::vector<Trajectory>& trajectories) { OnFrenzyShoot(trajectories); });
}

// Frames a volley of several shots: looks at the middle of the hits from a raised point between
// cannon and hits.
void FrenzyCameraController::OnFrenzyShoot(const std::vector<Trajectory>& trajectories) {
    Engine::VirtualCamera* camera = virtualCamera();
    if (!camera) return;
    glm::vec3 sum(0.0f);
    int hits = 0;
    for (const Trajectory& trajectory : trajectories)
        if (trajectory.IsHit()) {
            // Misses are left out so that they do not pull the centre away from the real impacts.
            sum += trajectory.HitPosition();
            ++hits;
        }
    glm::vec3 average;
    if (hits > 0) {
        // Hits at (0, 0, 10) and (4, 0, 20) give (2, 0, 15). The branch also keeps an empty or
        // all-miss volley from dividing by zero.
        average = sum / static_cast<float>(hits);
    } else {
        DestructibleObjectRoot* castle = _levelManager->targetObject;
        // With neither a hit nor a castle pivot there is nothing to frame, and both camera nodes
        // keep their places.
        if (!castle || !castle->pivot()) return;
        average = castle->pivot()->GetPosition();
    }
    const CannonSetup* cannon = _levelManager->currentCannon;
    // Without a cannon the start equals the target, so the camera ends up straight above it by
    // height.
    const glm::vec3 from = cannon ? cannon->GetTransform().GetPosition() : average;
    MoveTarget(camera->GetLookAt(), average);
    // Goes 60 percent of the way from cannon to target, then up. With the cannon at the origin and
    // the target at (0, 0, 50), the follow node lands at (0, height, 30).
    MoveTarget(camera->GetFollow(), from + (average - from) * 0.6f + glm::vec3(0.0f, height, 0.0f));
}

// ---------------------------------------------------------------- laser

void LaserCameraController::InjectFields(Engine::Injector& in) {
    VirtualCameraController::InjectFields(in);
    in.Get(_levelManager);
}

void LaserCameraController::Inject() {
    VirtualCameraController::Inject();
    // Unlike the aim rig, this one also follows the level's look-at node.
    LookAtTheCastle(*this, *_levelManager, subscriptions, true);
}

}  // namespace Corvane
