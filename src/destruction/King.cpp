/*
 * Decides at injection whether the king appears, records and restores the throne's pose, and
 * spawns the configured knights. The king reuses the knight's set-up and game state subscription,
 * but his own boss test replaces the knight's configuration check. The throne must have recorded
 * its pose before a restore can move it.
 */
#include "destruction/King.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::King) {
    t.Base<Corvane::Knight>().Field("lookAt", &Corvane::King::lookAt);
}
BB_REFLECT(Corvane::KingsThrone) {}
BB_REFLECT(Corvane::KnightSpawner) { t.Field("editorPreview", &Corvane::KnightSpawner::editorPreview); }

namespace Corvane {

void King::InjectFields(Engine::Injector& in) {
    Knight::InjectFields(in);
    in.Optional(_levelManager);
}

// A missing manager, configuration or boss section counts as no king.
bool King::KingWanted() const {
    const auto& config = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    return config && config->bossConfig && config->bossConfig->hasKingOnTheCastle;
}

void King::Inject() {
    // Knight::Inject is not called: it would hide him when ragdollKnights is absent and turn him
    // to the cannon.
    if (!KingWanted()) {
        GetGameObject().SetActive(false);
        return;
    }
    SubscribeGameState();
}

void King::Start() {
    if (KingWanted() && _levelManager && lookAt) _levelManager->SetLookAtObject(&lookAt->GetTransform());
}

void KingsThrone::Awake() {
    // Only the first pose counts: recording again after the throne has moved would change where it
    // is restored.
    if (_recorded) return;
    _recorded = true;
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _basePosition = GetTransform().GetPosition();
    _baseRotation = GetTransform().GetRotation();
}

void KingsThrone::RestorePosition() {
    if (!_recorded) return;
    // Setting the transform teleports the body: nothing is pushed on the way back.
    GetTransform().SetPositionAndRotation(_basePosition, _baseRotation);
    // Otherwise the throne would carry its old speed into the restored pose.
    if (_rigidbody) {
        _rigidbody->SetVelocity(glm::vec3(0.0f));
        _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void KnightSpawner::InjectFields(Engine::Injector& in) {
    in.Optional(_abManager);
    in.Optional(_diContainer);
}

void KnightSpawner::Inject() {
    // Done before the checks below, so the preview is hidden even when no knights are spawned.
    if (editorPreview) editorPreview->SetActive(false);
    const auto& config = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    if (!config || !config->ragdollKnights || !config->ragdollKnights->ragdollKnightsTemplate || !_diContainer) return;
    Engine::InstantiateParams params;
    params.parent = &GetGameObject();
    params.position = GetTransform().GetPosition();
    params.rotation = GetTransform().GetRotation();
    _diContainer->Instantiate(GetWorld(), *config->ragdollKnights->ragdollKnightsTemplate, params);
}

}  // namespace Corvane
