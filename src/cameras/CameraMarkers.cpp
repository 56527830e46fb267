/*
 * Turns authored nodes into places the cameras use. The overview views act once, on injection, by
 * giving their transform to CameraService; the king setting and the kind of level decide which of
 * them does so. The crash nodes subscribe to the cannon's shots and move themselves when a shot
 * yields a crash view, until OnDestroy drops the subscription.
 */
#include "cameras/CameraMarkers.h"

#include "cameras/CameraService.h"
#include "cameras/CrashViewPlacement.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/CannonController.h"

BB_REFLECT(Corvane::OverviewCameraPositionView) {}
BB_REFLECT(Corvane::BossCameraPositionView) {}
BB_REFLECT(Corvane::NewOverviewCameraPosition) {}
BB_REFLECT(Corvane::CrashCameraLookTarget) {}
BB_REFLECT(Corvane::CrashCameraPosition) {
    t.Field("distanceXZ", &Corvane::CrashCameraPosition::distanceXZ)
        .Field("distanceY", &Corvane::CrashCameraPosition::distanceY);
}

namespace Corvane {
namespace {
bool CastleHasAKing(OmbrixABManager& ab) {
    // A missing configuration or boss section counts as a castle without a king.
    const GameConfig* config = ab.GetCurrentConfig().get();
    return config && config->bossConfig && config->bossConfig->hasKingOnTheCastle;
}

/// Moves `node` to the look target (`lookTarget`) or the position of the crash view of each shot.
void FollowCrashView(Engine::SubscriptionSet& subscriptions, CannonController& cannon, LevelManager& level,
                     Engine::Transform& node, bool lookTarget, float distanceXZ, float distanceY) {
    // The flag and the distances are copied because these parameters are gone by the time of a
    // shot. Cannon, level and node are captured by reference and must outlive the subscription.
    subscriptions += cannon.OnProjectileShoot.Subscribe([&, lookTarget, distanceXZ, distanceY](CannonBall*,
                                                                                              const Trajectory& t) {
        CrashViewPlacement view;
        // Castle and cannon position are read at the moment of the shot, so a change of castle
        // needs no new subscription. When no view can be placed, the node stays where it was.
        if (CrashViewPlacement::For(t, level.targetObject, cannon.GetTransform().GetPosition(), distanceXZ, distanceY,
                                    view))
            node.SetPosition(lookTarget ? view.lookTarget : view.position);
    });
}
}  // namespace

// An environment also loads where nothing films it (content checks, tools): the camera service is optional
// to the two position views, which then have no one to tell.
void OverviewCameraPositionView::InjectFields(Engine::Injector& in) {
    in.Optional(_cameraService);
    in.Get(_abManager);
    in.Get(_levelManager);
}

void OverviewCameraPositionView::Inject() {
    // Both conditions must hold to step aside: a king configured on an ordinary level, or a boss
    // level without a king, still uses this node.
    if (!_cameraService || (CastleHasAKing(*_abManager) && _levelManager->IsBossLevel())) return;
    _cameraService->SetOverviewCameraPosition(&GetTransform());
}

void BossCameraPositionView::InjectFields(Engine::Injector& in) {
    in.Optional(_cameraService);
    in.Get(_abManager);
}

void BossCameraPositionView::Inject() {
    // Tests the configuration alone; the kind of level is checked in OverviewCameraPositionView.
    if (_cameraService && CastleHasAKing(*_abManager)) _cameraService->SetOverviewCameraPosition(&GetTransform());
}

void CrashCameraLookTarget::InjectFields(Engine::Injector& in) {
    in.Get(_cannonController);
    in.Get(_levelManager);
}

void CrashCameraLookTarget::Awake() {
    // This node reads only the look target from the placement, so the distances for the position
    // are passed as zero.
    FollowCrashView(_subscriptions, *_cannonController, *_levelManager, GetTransform(), true, 0.0f, 0.0f);
}

// Without this, a later shot would call a lambda that refers to a destroyed node.
void CrashCameraLookTarget::OnDestroy() { _subscriptions.Clear(); }

void CrashCameraPosition::InjectFields(Engine::Injector& in) {
    in.Get(_cannonController);
    in.Get(_levelManager);
}

void CrashCameraPosition::Start() {
    FollowCrashView(_subscriptions, *_cannonController, *_levelManager, GetTransform(), false, distanceXZ, distanceY);
}

void CrashCameraPosition::OnDestroy() { _subscriptions.Clear(); }

}  // namespace Corvane
