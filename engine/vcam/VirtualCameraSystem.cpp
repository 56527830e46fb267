/*
 * Keeps two lists of raw pointers, cameras and brains, and once a frame, after LateUpdate, has the
 * listed brains update. A camera carries its own index in `_slot`, so leaving needs no search,
 * while brains are looked up by address. Stamps from NextOrder() settle ties of priority in
 * Best().
 */
#include "engine/vcam/VirtualCameraSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

namespace Engine {

VirtualCameraSystem& VirtualCameraSystem::Of(World& world) {
    if (VirtualCameraSystem* existing = world.GetSystem<VirtualCameraSystem>()) return *existing;
    return world.AddSystem<VirtualCameraSystem>();
}

void VirtualCameraSystem::AfterLateUpdate(World& world) {
    const Time& time = world.GetTime();
    // Brain events may enable or disable brains: walk a copy, skipping ones that left.
    const std::vector<CameraBrain*> brains = _brains;
    // The search comes before the call, so a pointer that left `_brains` during this loop is not
    // used. A brain added meanwhile is not in the copy and waits for the next call.
    for (CameraBrain* brain : brains)
        if (std::find(_brains.begin(), _brains.end(), brain) != _brains.end())
            brain->UpdateBrain(brain->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
}

VirtualCamera* VirtualCameraSystem::Best() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : _cameras)
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->ActivationOrder() > best->ActivationOrder()))
            best = c;
    return best;
}

void VirtualCameraSystem::Add(VirtualCamera& camera) {
    // Stamped before the slot check, so adding a camera that is already listed only makes it the
    // most recent.
    camera._order = NextOrder();
    if (camera._slot >= 0) return;
    camera._slot = static_cast<int>(_cameras.size());
    _cameras.push_back(&camera);
}

void VirtualCameraSystem::Remove(VirtualCamera& camera) {
    const int slot = camera._slot;
    if (slot < 0) return;
    // The last camera fills the gap: removing A from A, B, C leaves C, B. `_slot` is cleared last
    // because, when the camera is itself the last entry, the next line writes its old slot back.
    _cameras[slot] = _cameras.back();
    _cameras[slot]->_slot = slot;
    _cameras.pop_back();
    camera._slot = -1;
}

void VirtualCameraSystem::Add(CameraBrain& brain) {
    if (std::find(_brains.begin(), _brains.end(), &brain) == _brains.end()) _brains.push_back(&brain);
}

void VirtualCameraSystem::Remove(CameraBrain& brain) {
    std::erase(_brains, &brain);
}

}  // namespace Engine
