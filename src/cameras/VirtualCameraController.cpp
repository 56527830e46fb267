/*
 * Brings a rig's virtual camera live when the camera service announces the rig's target state.
 * Inject subscribes, and a matching state leads to Focus, which sets up the main camera's brain,
 * arranges the CameraHasChanged call and re-enables the virtual camera. Derived rigs steer this
 * through IsAvailable and CameraHasChanged.
 */
#include "cameras/VirtualCameraController.h"

#include "cameras/CameraService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

BB_REFLECT(Corvane::VirtualCameraController) {
    using C = Corvane::VirtualCameraController;
    t.Field("targetState", &C::targetState)
        .Field("blendTime", &C::blendTime)
        .Field("blendStyle", &C::blendStyle)
        .Field("blendCurve", &C::blendCurve);
}

namespace Corvane {

void VirtualCameraController::InjectFields(Engine::Injector& in) { in.Get(cameraService); }

void VirtualCameraController::Inject() {
    subscriptions += cameraService->OnCameraStateChanged.Subscribe([this](GameCameraState, GameCameraState next, bool instant) {
        if (next == targetState) Focus(instant);
    });
}

void VirtualCameraController::OnDestroy() { subscriptions.Clear(); }

Engine::VirtualCamera* VirtualCameraController::virtualCamera() {
    if (!_virtualCamera) _virtualCamera = GetComponent<Engine::VirtualCamera>();
    return _virtualCamera;
}

Engine::CameraBrain* VirtualCameraController::brain() {
    // A failed lookup is not remembered, so the next call tries again.
    if (!_brain)
        if (Engine::Camera* main = Engine::Camera::Main(GetWorld())) _brain = main->GetComponent<Engine::CameraBrain>();
    return _brain;
}

void VirtualCameraController::Focus(bool instant) {
    if (!IsAvailable()) return;
    if (Engine::CameraBrain* b = brain()) {
        if (instant) {
            // Style and curve can stay as they are, since a blend of zero length never shows them.
            b->defaultBlend.time = 0.0f;
        } else {
            b->defaultBlend.time = blendTime;
            b->defaultBlend.style = blendStyle;
            if (blendStyle == Engine::CameraBlendStyle::Custom) b->defaultBlend.curve = blendCurve;
        }
    }
    if (instant)
        CameraHasChanged();
    else
        Invoke("CameraHasChanged", blendTime, [this] { CameraHasChanged(); });
    if (Engine::VirtualCamera* camera = virtualCamera()) {
        // Switching off first matters: the camera may already be enabled, and enabling it again
        // alone would not make it the most recent.
        camera->SetEnabled(false);
        camera->SetEnabled(true);
    }
}

}  // namespace Corvane
