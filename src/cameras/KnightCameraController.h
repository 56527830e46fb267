// Briefly looks at a knight that died during the crash view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace Corvane {

class CameraService;
class OmbrixABManager;

/// On a virtual camera of low priority. When a knight dies while the crash view is shown (and the
/// configuration's ragdoll knights ask for it), the camera rises to `highPriority`, above every state rig,
/// looks at the knight's ragdoll for `focusTime` seconds, then drops back to 0. Every camera state change
/// drops it too; entering Shoot also clears its look-at.
class KnightCameraController : public Engine::Component, public Engine::Injectable {
public:
    /// Priority while focused on a knight.
    static constexpr int highPriority = 20;
    /// Seconds the knight stays in view.
    float focusTime = 2.0f;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// A knight died; `ragdollRoot` is the body to look at.
    void OnKnightDied(Engine::Transform* ragdollRoot);
    /// True while focused on a knight.
    bool IsFocused() const;

private:
    Engine::VirtualCamera* _virtualCamera = nullptr;
    CameraService* _cameraService = nullptr;
    OmbrixABManager* _abManager = nullptr;
    float _elapsedTime = 0.0f;
    bool _enabledByConfig = false;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
