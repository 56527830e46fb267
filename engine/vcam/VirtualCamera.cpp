/*
 * Computes a camera's view from its follow and look-at targets, at most once per frame, and stores
 * it as a state for others to read. Position is settled first, rotation is then aimed from that
 * position, and the field of view comes last because framing a group needs the distance. The
 * previous state is the starting point for damping. The result also goes to the object's own
 * transform, which supplies the pose wherever a target is absent.
 */
#include "engine/vcam/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/vcam/TargetGroup.h"
#include "engine/vcam/VirtualCameraSystem.h"

namespace Engine {

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::_authoredFollow)
        .Field("lookAt", &VirtualCamera::_authoredLookAt)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("followDamping", &VirtualCamera::followDamping)
        .Field("lookAtDamping", &VirtualCamera::lookAtDamping)
        .Field("frameGroup", &VirtualCamera::frameGroup)
        .Field("groupFramingSize", &VirtualCamera::groupFramingSize)
        .Field("minFieldOfView", &VirtualCamera::minFieldOfView);
}

namespace {
[[maybe_unused]] const bool g_VirtualCameraRegistered =
    Reflection::Register<VirtualCamera>("VirtualCamera", &VirtualCamera::Describe);
}

void VirtualCamera::Awake() {
    // An empty authored field leaves the reference alone, so a target set before waking is kept.
    if (_authoredFollow) _follow = _authoredFollow;
    if (_authoredLookAt) _lookAt = _authoredLookAt;
    _authoredFollow = _authoredLookAt = nullptr;
    _state.position = GetTransform().GetPosition();
    _state.rotation = GetTransform().GetRotation();
    _state.fieldOfView = fieldOfView;
}

void VirtualCamera::OnEnable() {
    _system = &VirtualCameraSystem::Of(GetWorld());
    _system->Add(*this);
}

void VirtualCamera::OnDisable() {
    if (_system) _system->Remove(*this);
}

void VirtualCamera::Prioritize() {
    VirtualCameraSystem& system = _system ? *_system : VirtualCameraSystem::Of(GetWorld());
    // Takes a fresh order number and leaves `priority` as it is, so this only matters among
    // cameras of equal priority.
    _order = system.NextOrder();
}

Transform* VirtualCamera::GetFollow() const {
    GameObject* o = _follow.Get();
    return o ? &o->GetTransform() : nullptr;
}

void VirtualCamera::SetFollow(Transform* target) {
    _follow = target ? &target->GetGameObject() : nullptr;
}

Transform* VirtualCamera::GetLookAt() const {
    GameObject* o = _lookAt.Get();
    return o ? &o->GetTransform() : nullptr;
}

void VirtualCamera::SetLookAt(Transform* target) {
    _lookAt = target ? &target->GetGameObject() : nullptr;
}

glm::vec3 VirtualCamera::TargetPoint(GameObject& target) const {
    // A group's object may sit anywhere; its centre replaces the object's own position.
    if (const TargetGroup* group = target.GetComponent<TargetGroup>()) return group->Centre();
    return target.GetTransform().GetPosition();
}

void VirtualCamera::UpdateState(float deltaTime) {
    const int frame = GetWorld().GetTime().frameCount;
    // Repeated calls in one frame must not apply the damping twice.
    if (frame == _lastFrame) return;
    // A camera that sat out frames starts from its target instead of sweeping over from a stale view.
    const bool continuous = frame == _lastFrame + 1;
    _lastFrame = frame;
    Transform& own = GetTransform();

    glm::vec3 position = own.GetPosition();
    if (GameObject* follow = _follow.Get()) {
        const glm::vec3 wanted = TargetPoint(*follow) + followOffset;
        // Exponential damping covers the same share of the gap per second at any frame rate.
        // `followDamping` is the time in which about 63% of the gap closes, as 1 - exp(-1) = 0.63.
        // Zero or less snaps to the target, which also avoids the division.
        position = continuous && followDamping > 0.0f
                       ? glm::mix(_state.position, wanted, 1.0f - std::exp(-deltaTime / followDamping))
                       : wanted;
    }

    glm::quat rotation = own.GetRotation();
    float fov = fieldOfView;
    if (GameObject* lookAt = _lookAt.Get()) {
        const glm::vec3 point = TargetPoint(*lookAt);
        // Measured from the damped position, so the aim matches where the camera really is this
        // frame.
        const glm::vec3 toTarget = point - position;
        const float distance = glm::length(toTarget);
        // A target practically at the camera gives no direction to normalize; the transform's
        // rotation and the plain field of view are kept.
        if (distance > 1e-5f) {
            const glm::quat wanted = Transform::LookRotation(toTarget / distance);
            rotation = continuous && lookAtDamping > 0.0f
                           ? glm::normalize(glm::slerp(_state.rotation, wanted,
                                                       1.0f - std::exp(-deltaTime / lookAtDamping)))
                           : wanted;
            if (frameGroup && groupFramingSize > 0.0f)
                if (const TargetGroup* group = lookAt->GetComponent<TargetGroup>();
                    group && !group->IsEmpty()) {
                    // Half the angle at which the group's radius fills `groupFramingSize` of the
                    // view's half height. Radius 2 at distance 10 with size 0.8 gives atan(2 / 8),
                    // about 14 degrees, so a field of view near 28.
                    const float half = std::atan(group->Radius() / (distance * groupFramingSize));
                    // The inner min keeps the lower bound from passing the upper one, which
                    // std::clamp requires. Framing can therefore only narrow the view, never widen
                    // it beyond `fieldOfView`.
                    fov = std::clamp(glm::degrees(2.0f * half), std::min(minFieldOfView, fieldOfView),
                                     fieldOfView);
                }
        }
    }
    _state.position = position;
    _state.rotation = rotation;
    _state.fieldOfView = fov;
    // Without a follow or look-at target, the next update reads this pose back, so the camera
    // stays put unless something else moves the object.
    own.SetPositionAndRotation(position, rotation);
}

}  // namespace Engine
