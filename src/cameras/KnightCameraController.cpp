/*
 * Gives a dying knight a short close look by raising and lowering one virtual camera's priority.
 * Inject subscribes to knight deaths and camera state changes only if the configuration enables
 * the focus; OnKnightDied raises the priority and restarts the timer, and Update lowers it when
 * the time is up. The priority itself is the focus flag, so no separate state has to be kept in
 * step.
 */
#include "cameras/KnightCameraController.h"

#include "cameras/CameraService.h"
#include "destruction/Knight.h"
#include "destruction/RagdollKnightsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vcam/VirtualCamera.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::KnightCameraController) { t.Field("focusTime", &Corvane::KnightCameraController::focusTime); }

namespace Corvane {

void KnightCameraController::InjectFields(Engine::Injector& in) {
    in.Get(_cameraService);
    in.Get(_abManager);
}

void KnightCameraController::Awake() { _virtualCamera = GetComponent<Engine::VirtualCamera>(); }

void KnightCameraController::Inject() {
    const GameConfig* config = _abManager->GetCurrentConfig().get();
    _enabledByConfig = config && config->ragdollKnights && config->ragdollKnights->cameraFocusEnabled;
    if (!_enabledByConfig) return;
    _subscriptions += Knight::KnightDied.Subscribe([this](Knight* knight) {
        if (!knight) return;
        // The hips fly with the body; the ragdoll's root stays where the knight died.
        const auto& bones = knight->RagdollBodies();
        OnKnightDied(!bones.empty() ? &bones.front()->GetTransform() : &knight->GetTransform());
    });
    _subscriptions += _cameraService->OnCameraStateChanged.Subscribe([this](GameCameraState, GameCameraState next, bool) {
        if (!_virtualCamera) return;
        // Runs on every raised change, even to the same state, so a focus never outlives the view
        // it began in.
        _virtualCamera->priority = 0;
        if (next == GameCameraState::Shoot) _virtualCamera->SetLookAt(nullptr);
    });
}

void KnightCameraController::OnDestroy() { _subscriptions.Clear(); }

bool KnightCameraController::IsFocused() const { return _virtualCamera && _virtualCamera->priority >= highPriority; }

void KnightCameraController::OnKnightDied(Engine::Transform* ragdollRoot) {
    if (!_enabledByConfig || !_virtualCamera || _cameraService->CurrentCameraState != GameCameraState::Crash) return;
    // A second death during a focus neither switches the target nor extends the time.
    if (_virtualCamera->priority >= highPriority) return;  // already looking at one
    _virtualCamera->priority = highPriority;
    _virtualCamera->SetLookAt(ragdollRoot);
    _elapsedTime = 0.0f;
}

void KnightCameraController::Update() {
    _elapsedTime += GetWorld().GetTime().deltaTime;
    // The comparison is strict: with focusTime 2 and frames of 0.5 s, the fourth update reaches
    // 2.0 and keeps the focus, and the fifth drops it. While nothing is focused the timer runs on
    // and this just writes 0 again.
    if (_elapsedTime > focusTime && _virtualCamera) _virtualCamera->priority = 0;
}

}  // namespace Corvane
