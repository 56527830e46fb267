// Base of the camera rigs: a virtual camera that goes live when the camera service enters its state.
#pragma once

#include "cameras/GameCameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/vcam/CameraBlend.h"

namespace Engine {
class CameraBrain;
class VirtualCamera;
}  // namespace Engine

namespace Corvane {

class CameraService;

/// On the node of a virtual camera. When the camera service enters `targetState` the rig focuses: unless
/// it is unavailable, it sets the main camera brain's default blend (a cut for an instant change, else
/// `blendTime` with `blendStyle`/`blendCurve`), re-enables its virtual camera so it is the most recent of
/// its priority, and calls CameraHasChanged once the blend is over.
class VirtualCameraController : public Engine::Component, public Engine::Injectable {
public:
    /// The state this rig shows.
    GameCameraState targetState = GameCameraState::Aim;
    /// Seconds of the blend into this rig.
    float blendTime = 1.0f;
    /// Shape of that blend.
    Engine::CameraBlendStyle blendStyle = Engine::CameraBlendStyle::EaseInOut;
    /// Weight over progress for the custom style.
    Engine::AnimationCurve blendCurve;

    void InjectFields(Engine::Injector& in) override;
    /// Listens to the camera service's state changes.
    void Inject() override;
    void OnDestroy() override;

    /// Makes this rig live (see the class comment); `instant` cuts.
    void Focus(bool instant);
    /// The virtual camera on this node (looked up on first use).
    Engine::VirtualCamera* virtualCamera();
    /// The brain on the main camera (looked up on first use), or null.
    Engine::CameraBrain* brain();

protected:
    /// Runs when the rig has become live (after the blend); nothing by default.
    virtual void CameraHasChanged() {}
    /// Whether the rig may take over; true by default.
    virtual bool IsAvailable() const { return true; }

    CameraService* cameraService = nullptr;
    /// Subscriptions of the rig, removed when it is destroyed.
    Engine::SubscriptionSet subscriptions;

private:
    Engine::VirtualCamera* _virtualCamera = nullptr;
    Engine::CameraBrain* _brain = nullptr;
};

}  // namespace Corvane
