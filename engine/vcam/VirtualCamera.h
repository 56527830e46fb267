// A virtual camera: a view the brain can show, placed by its follow target and aimed by its look-at target.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/vcam/CameraBlend.h"

namespace Engine {

class GameObject;
class VirtualCameraSystem;
template <class T>
class TypeBuilder;

/// A candidate view. The brain shows the enabled camera of highest `priority`; among equals, the one
/// enabled (or Prioritize()d) last. While shown (or blended from) the camera computes its view each frame
/// and moves its own transform there: at the follow target plus `followOffset` (world axes), else where its
/// transform is; turned towards the look-at target, else as its transform is turned. A target that carries
/// a TargetGroup stands for the group's centre. Clearing both targets leaves the camera where it is.
/// Targets must not be children of the camera's own node (moving the camera would move them too).
class VirtualCamera : public Component {
public:
    /// Higher wins the brain.
    int priority = 10;
    /// Offset from the follow target, in world axes.
    glm::vec3 followOffset{0.0f};
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    /// Seconds over which the position catches up with the follow target (time constant; 0 = at once).
    float followDamping = 0.0f;
    /// Seconds over which the aim catches up with the look-at target (0 = at once).
    float lookAtDamping = 0.0f;
    /// Narrows the field of view so a look-at TargetGroup's bounding sphere fills `groupFramingSize`.
    bool frameGroup = false;
    /// Share of the view's height the framed group fills.
    float groupFramingSize = 0.8f;
    /// Narrowest field of view the framing uses (`fieldOfView` is the widest).
    float minFieldOfView = 10.0f;

    /// The object whose position the camera keeps (nullptr: none).
    Transform* GetFollow() const;
    /// Sets or clears (nullptr) the follow target.
    void SetFollow(Transform* target);
    /// The object the camera looks at (nullptr: none).
    Transform* GetLookAt() const;
    /// Sets or clears (nullptr) the look-at target.
    void SetLookAt(Transform* target);

    /// Makes this the most recent camera among those of its priority (enabling does the same).
    void Prioritize();
    /// Recency stamp: larger is more recent (0 before the camera was first enabled).
    uint64_t ActivationOrder() const { return _order; }

    /// The view computed last (the transform's pose before the first update).
    const CameraState& State() const { return _state; }
    /// Computes this frame's view and moves the transform there; a second call in one frame does nothing.
    void UpdateState(float deltaTime);

    /// Declares the authored fields ("follow" and "lookAt" are object paths).
    static void Describe(TypeBuilder<VirtualCamera>& t);
    /// Takes the authored targets and the starting view.
    void Awake() override;
    /// Joins the world's camera list as the most recent camera.
    void OnEnable() override;
    /// Leaves the camera list.
    void OnDisable() override;

private:
    friend class VirtualCameraSystem;
    glm::vec3 TargetPoint(GameObject& target) const;

    GameObject* _authoredFollow = nullptr;
    GameObject* _authoredLookAt = nullptr;
    Ref<GameObject> _follow;
    Ref<GameObject> _lookAt;
    CameraState _state;
    uint64_t _order = 0;
    int _lastFrame = -2;
    VirtualCameraSystem* _system = nullptr;
    int _slot = -1;
};

}  // namespace Engine
