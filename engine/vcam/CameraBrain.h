// The camera brain: shows the live virtual camera through the real camera, blending when it changes.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/vcam/CameraBlend.h"

namespace Engine {

class VirtualCamera;
class VirtualCameraSystem;
template <class T>
class TypeBuilder;

/// Put it on the main camera. After LateUpdate each frame it picks the live virtual camera (highest
/// priority, then most recently enabled or prioritised), and writes that camera's view into its own
/// transform and, when the object has a render Camera, its field of view. When the live camera changes it
/// blends from what it showed to the new camera with `defaultBlend`: positions and fields of view
/// interpolate, rotations slerp; the outgoing camera keeps moving during the blend, and a blend cut short
/// by another change starts the next one from the view of that moment. With no enabled virtual camera it
/// holds its last view.
class CameraBrain : public Component {
public:
    /// How changes of live camera blend (style, seconds, custom curve).
    CameraBlendDefinition defaultBlend;
    /// Blend with unscaled time (keeps blending while the game is paused).
    bool ignoreTimeScale = false;

    /// The live camera changed: (incoming, outgoing); outgoing is nullptr for the first camera.
    Event<VirtualCamera*, VirtualCamera*> CameraActivated;
    /// The incoming camera is fully shown (the end of a blend, or at once after a cut).
    Event<VirtualCamera*> BlendFinished;

    /// The live camera (the incoming one during a blend), or nullptr.
    VirtualCamera* ActiveCamera() const { return _live.Get(); }
    /// True while blending.
    bool IsBlending() const { return _blend.has_value(); }
    /// The camera blended from, nullptr when not blending or when the blend starts from a frozen view.
    VirtualCamera* BlendingFrom() const { return _blend ? _blend->from.Get() : nullptr; }
    /// Seconds into the current blend (0 when not blending).
    float BlendElapsed() const { return _blend ? _blend->elapsed : 0.0f; }
    /// Length of the current blend in seconds (0 when not blending).
    float BlendDuration() const { return _blend ? _blend->definition.time : 0.0f; }
    /// Weight of the incoming camera in the current blend (1 when not blending).
    float BlendWeight() const;
    /// True when `camera` is live or being blended from.
    bool IsLive(const VirtualCamera& camera) const;
    /// The view written last.
    const CameraState& Output() const { return _output; }

    /// Picks the live camera, advances the blend by `deltaTime` and writes the view (the system calls it).
    void UpdateBrain(float deltaTime);

    /// Declares the authored fields (used by the reflection registry).
    static void Describe(TypeBuilder<CameraBrain>& t);
    /// Starts from the transform's pose.
    void Awake() override;
    /// Joins the world's camera system.
    void OnEnable() override;
    /// Leaves the camera system.
    void OnDisable() override;

private:
    struct Blend {
        Ref<VirtualCamera> from;  ///< null: blend from `fromState`, frozen
        CameraState fromState;
        CameraBlendDefinition definition;
        float elapsed = 0.0f;
    };
    void Write();

    Ref<VirtualCamera> _live;
    std::optional<Blend> _blend;
    CameraState _output;
    bool _hasOutput = false;
    VirtualCameraSystem* _system = nullptr;
};

}  // namespace Engine
