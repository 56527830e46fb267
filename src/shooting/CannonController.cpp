/*
 * Moves the cannon to the level's placement, turns it to the castle, sets the aim camera marker
 * behind it and spawns cannonballs and impact effects from the object pool. Inject subscribes to
 * level, camera, hit and skin events, which then drive placement, effects and skin changes.
 * Placement needs both a picked cannon and a known castle; either may come first, so both handlers
 * lead to InitPosition. A skin change overwrites the template fields that Shoot and
 * OnCannonballHitTarget read when they run, so it takes effect from the next shot or hit.
 */
#include "shooting/CannonController.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "boosters/BoostersManager.h"
#include "common/pools/ComponentCache.h"
#include "common/pools/ObjectPoolService.h"
#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "progression/SkinManager.h"
#include "shooting/Ballistics.h"
#include "shooting/Cannon.h"
#include "shooting/CannonBall.h"
#include "shooting/CannonSetup.h"

BB_REFLECT(Corvane::CannonController) {
    using C = Corvane::CannonController;
    t.Field("aimCameraPosition", &C::aimCameraPosition).Field("cannonTemplate", &C::cannonTemplate);
    t.Field("cannonBallTemplate", &C::cannonBallTemplate).Field("perfectCannonBallTemplate", &C::perfectCannonBallTemplate);
    t.Field("destructionEffectTemplate", &C::destructionEffectTemplate);
    t.Field("perfectDestructionEffectTemplate", &C::perfectDestructionEffectTemplate);
}

namespace Corvane {

void CannonController::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_levelManager);
    in.Get(_marketingConfig);
    in.Get(_objectPoolService);
    in.Get(_componentCache);
    // Boosters and skins are optional, so each use of these two pointers checks for null first.
    in.Optional(_boostersManager);
    in.Optional(_skinManager);
    _container = &in.GetContainer();
}

void CannonController::Inject() {
    _gameConfig = _abManager->GetCurrentConfig().get();
    // Keeps the marker's authored local position before InitAimCameraPosition overwrites it. It is
    // used only when the config puts knights around the cannon; otherwise the offset is zero and
    // changes nothing.
    _aimCameraOffset = (_gameConfig && _gameConfig->knightsAroundCannon && aimCameraPosition)
                           ? aimCameraPosition->GetTransform().GetLocalPosition()
                           : glm::vec3(0.0f);
    _subscriptions += _levelManager->OnCannonPicked.Subscribe([this](CannonSetup* setup) { OnCannonPicked(setup); });
    _subscriptions += _levelManager->OnTargetObjectChanged.Subscribe(
        [this](DestructibleObjectRoot* root) { OnTargetObjectSet(root); });
    _subscriptions += _marketingConfig->OnCameraSettingChanged.Subscribe(
        [this](float depth, float height, float side) { OnCameraSettingChanged(depth, height, side); });
    // The event belongs to the CannonBall class, so one subscription hears the hits of all balls
    // and none is needed per shot.
    _subscriptions += CannonBall::OnTargetHit.Subscribe(
        [this](CannonBall* ball, const Trajectory& trajectory) { OnCannonballHitTarget(ball, trajectory); });
    if (_skinManager)
        _subscriptions += _skinManager->OnSkinEquipped.Subscribe(
            [this](const SkinData& skin) { ChangeCannon(skin); });
}

void CannonController::Start() {
    // A skin equipped before Start has already built a cannon through ChangeCannon; building again
    // would replace it for nothing.
    if (!_cannonBuilt) InitCannon();
}

void CannonController::InitCannon() {
    // The equipped skin brings its own cannon; without skins the authored one stands.
    const bool skinned = _skinManager && _skinManager->skinConfig() && _skinManager->GetEquipped().cannonTemplate;
    if (skinned)
        ChangeCannon(_skinManager->GetEquipped());
    else
        ChangeCannon(cannonTemplate);
}

// Takes over the templates before building the model, so subscribers of CannonChanged already see
// the new skin's cannonballs and effects. A template the skin leaves unset keeps its present
// value, which may come from the previous skin rather than from the authored fields.
void CannonController::ChangeCannon(const SkinData& skin) {
    cannonData = skin.name;
    if (skin.cannonBallView) cannonBallTemplate = skin.cannonBallView;
    if (skin.perfectCannonBallView) perfectCannonBallTemplate = skin.perfectCannonBallView;
    if (skin.destructionTemplate) destructionEffectTemplate = skin.destructionTemplate;
    if (skin.perfectDestructionTemplate) perfectDestructionEffectTemplate = skin.perfectDestructionTemplate;
    ChangeCannon(skin.cannonTemplate);
}

void CannonController::ChangeCannon(const std::shared_ptr<Engine::Template>& model) {
    _cannonBuilt = true;
    // Both pointers are cleared at once because the early returns below would otherwise leave them
    // on a destroyed object. With a null model the old cannon is gone, cannon stays null and
    // CannonChanged is not raised.
    if (_cannonObject) {
        _objectPoolService->Destroy(*_cannonObject);
        _cannonObject = nullptr;
        cannon = nullptr;
    }
    if (!model) return;
    Engine::GameObject* object = _objectPoolService->Create(*model);
    if (!object) return;
    object->SetParent(&GetGameObject(), false);
    object->GetTransform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    object->GetTransform().SetLocalScale(glm::vec3(1.0f));
    object->SetName(model->root.value("name", object->GetName()));
    // The model is created at run time, so its components are injected here, before subscribers of
    // CannonChanged receive the cannon.
    _container->InjectGameObject(*object);
    _cannonObject = object;
    cannon = object->GetComponent<Cannon>();
    CannonChanged.Raise(cannon);
}

void CannonController::OnCannonPicked(CannonSetup* setup) {
    if (setup) InitPosition(setup->GetGameObject());
}

// Repeats the placement that InitPosition skipped if the cannon was picked before the castle was
// known. The argument is unused because InitPosition reads the castle from the level manager.
void CannonController::OnTargetObjectSet(DestructibleObjectRoot*) {
    if (CannonSetup* current = _levelManager->currentCannon) InitPosition(current->GetGameObject());
}

void CannonController::InitPosition(Engine::GameObject& position) {
    if (!_levelManager->targetObject) return;
    GetTransform().SetPosition(position.GetTransform().GetPosition());
    // Raised after the move but before the turn to the castle, so subscribers can rely on the
    // position but not yet on the rotation or the camera marker.
    OnPositionChanged.Raise(GetTransform().GetPosition());
    InitAimCameraPosition();
}

// The new values are ignored here because InitAimCameraPosition reads them again from the
// marketing config.
void CannonController::OnCameraSettingChanged(float, float, float) { InitAimCameraPosition(); }

void CannonController::InitAimCameraPosition() {
    DestructibleObjectRoot* castle = _levelManager->targetObject;
    if (!castle || !castle->pivot()) return;
    const glm::vec3 p = GetTransform().GetPosition();
    const glm::vec3 q = castle->pivot()->GetPosition();
    // Height is left out so that the cannon only turns about the vertical axis. If it stands
    // exactly above or below the pivot, the vector is zero and has no direction, so the rotation
    // stays as it was.
    const glm::vec3 look(q.x - p.x, 0.0f, q.z - p.z);
    if (glm::dot(look, look) > 0.0f) GetTransform().SetRotation(Engine::Transform::LookRotation(look, {0, 1, 0}));
    if (!aimCameraPosition) return;

    const float depth = _marketingConfig->CameraDepthPosition();
    const float height = _marketingConfig->CameraHeightPosition();
    const float side = _marketingConfig->CameraSidePosition();
    const float a = std::sqrt(Ballistics::HorizontalDistanceSquared(p, q));
    glm::vec3 u(0.0f);
    float slope = 0.0f;
    // Closer than this the division by a would be unstable, so u and slope stay zero and the
    // marker goes straight above the cannon by height.
    if (a > Ballistics::kMinHorizontalDistance) {
        u = glm::vec3(p.x - q.x, 0.0f, p.z - q.z) / a;
        u = Ballistics::OffsetVelocity(u, side, 0.0f);
        // Continues the line from the castle pivot through the cannon back to the marker. With the
        // cannon 2 above the pivot, 10 away and a depth of 5, slope is 2 * 5 / 10 = 1; a height of
        // 3 then puts the marker 4 above the cannon.
        slope = (p.y - q.y) * depth / a;
    }
    Engine::Transform& marker = aimCameraPosition->GetTransform();
    marker.SetPosition({p.x + u.x * depth, p.y + slope + height, p.z + u.z * depth});
    // The offset was read as a local position, so it is subtracted in local space, after the world
    // position is set.
    marker.SetLocalPosition(marker.GetLocalPosition() - _aimCameraOffset);
}

void CannonController::Shoot(const glm::vec3& position, const glm::vec3& startVelocity, const Trajectory& trajectory,
                             float damage, float explosionRadius, float knockbackMultiplier) {
    std::shared_ptr<Engine::Template> tmpl = _boostersManager ? _boostersManager->GetBoosterCannonBall() : nullptr;
    // A booster's ball comes first, then the perfect ball for a perfect trajectory, then the
    // ordinary one, which also serves perfect shots when no perfect template is set.
    if (!tmpl) tmpl = trajectory.IsPerfect() && perfectCannonBallTemplate ? perfectCannonBallTemplate : cannonBallTemplate;
    if (!tmpl) return;
    Engine::GameObject* object = _objectPoolService->Create(*tmpl, position, glm::quat(1, 0, 0, 0));
    if (!object) return;
    CannonBall* ball = _componentCache->GetComponent<CannonBall>(*object);
    if (!ball) return;
    // Init runs before the event so that subscribers receive a ball that already has its
    // trajectory and damage.
    ball->Init(position, startVelocity, trajectory, damage, explosionRadius, knockbackMultiplier);
    OnProjectileShoot.Raise(ball, trajectory);
}

void CannonController::OnCannonballHitTarget(CannonBall* ball, const Trajectory& trajectory) {
    // An ordinary ball gets an effect unless particles are disabled, and a perfect ball gets none.
    // ForcedPerfect overrides both conditions.
    if ((ball->IsPerfect() || _marketingConfig->ParticlesDisabled()) && !CannonBall::ForcedPerfect()) return;
    const std::shared_ptr<Engine::Template>& effect =
        trajectory.IsPerfect() && perfectDestructionEffectTemplate ? perfectDestructionEffectTemplate
                                                                   : destructionEffectTemplate;
    if (effect)
        _objectPoolService->Create(*effect, ball->GetTransform().GetPosition() + glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
}

}  // namespace Corvane
