/*
 * Shows one virtual camera at a time through the object's transform and render camera. Each update
 * asks the system for the best camera, starts a blend or a cut if that differs from the live one,
 * brings the involved cameras' states up to date, mixes them and writes the result. The last
 * output is kept between updates, as the starting view for blends and as the view held when no
 * camera is available.
 */
#include "engine/vcam/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/vcam/VirtualCamera.h"
#include "engine/vcam/VirtualCameraSystem.h"

namespace Engine {

void CameraBrain::Describe(TypeBuilder<CameraBrain>& t) {
    t.Field("defaultBlend", &CameraBrain::defaultBlend)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

namespace {
[[maybe_unused]] const bool g_CameraBrainRegistered =
    Reflection::Register<CameraBrain>("CameraBrain", &CameraBrain::Describe);
}

void CameraBrain::Awake() {
    _output.position = GetTransform().GetPosition();
    _output.rotation = GetTransform().GetRotation();
    if (const Camera* camera = GetComponent<Camera>()) _output.fieldOfView = camera->fieldOfView;
}

void CameraBrain::OnEnable() {
    _system = &VirtualCameraSystem::Of(GetWorld());
    _system->Add(*this);
}

void CameraBrain::OnDisable() {
    if (_system) _system->Remove(*this);
}

float CameraBrain::BlendWeight() const {
    if (!_blend) return 1.0f;
    // The duration is above 0 here, since UpdateBrain creates a blend only when the definition is
    // not a cut. At 0.5 s of a 2 s blend, progress is 0.25.
    return _blend->definition.Weight(_blend->elapsed / _blend->definition.time);
}

bool CameraBrain::IsLive(const VirtualCamera& camera) const {
    return _live.Get() == &camera || (_blend && _blend->from.Get() == &camera);
}

void CameraBrain::UpdateBrain(float deltaTime) {
    VirtualCameraSystem& system = _system ? *_system : VirtualCameraSystem::Of(GetWorld());
    VirtualCamera* best = system.Best();
    VirtualCamera* previous = _live.Get();
    VirtualCamera* activated = nullptr;
    VirtualCamera* outgoing = nullptr;
    bool finished = false;

    if (best && best != previous) {
        outgoing = previous;
        activated = best;
        // Until a view has been written there is nothing to blend from, so the first camera cuts
        // in.
        if (_hasOutput && !defaultBlend.IsCut()) {
            Blend blend;
            blend.definition = defaultBlend;
            // Out of a running blend (or from a camera that is gone) start from what is on screen now.
            if (!_blend && previous) blend.from = previous;
            // This is the whole source when `from` is null; otherwise it is refreshed from that
            // camera on each update.
            blend.fromState = _output;
            _blend = blend;
        } else {
            _blend.reset();
            finished = true;
        }
        _live = best;
    }
    if (!best) {  // nothing to show: hold the last view
        // `_hasOutput` stays set, so the next camera blends out of the held view instead of
        // cutting.
        _live.Reset();
        _blend.reset();
        return;
    }
    VirtualCamera* live = best;

    live->UpdateState(deltaTime);
    CameraState view = live->State();
    if (_blend) {
        if (VirtualCamera* from = _blend->from.Get()) {
            // A disabled outgoing camera is not updated, but its last state still serves. If it is
            // destroyed, `fromState` keeps the last copy.
            if (from->IsActiveAndEnabled()) from->UpdateState(deltaTime);
            _blend->fromState = from->State();
        }
        // The activating frame counts as progress 0, so a linear blend begins exactly on the
        // outgoing view.
        if (!activated) _blend->elapsed += deltaTime;
        if (_blend->elapsed >= _blend->definition.time) {
            _blend.reset();
            finished = true;
        } else {
            view = CameraState::Lerp(_blend->fromState, view, BlendWeight());
        }
    }
    _output = view;
    _hasOutput = true;
    Write();

    // Raised after the view is written, so handlers read the new Output(). A cut raises both
    // events in the same update, activation first.
    if (activated) CameraActivated.Raise(activated, outgoing);
    if (finished) BlendFinished.Raise(live);
}

void CameraBrain::Write() {
    GetTransform().SetPositionAndRotation(_output.position, _output.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = _output.fieldOfView;
}

}  // namespace Engine
