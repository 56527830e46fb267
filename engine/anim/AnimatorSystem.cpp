/*
 * Steps a world's animators from a flat list of pointers, where each listed animator stores its
 * own index so that removal needs no search. Joining appends to the list. Leaving during a pass
 * only blanks the slot, and the list is compacted and renumbered once the pass ends.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

AnimatorSystem& AnimatorSystem::Of(World& world) {
    if (AnimatorSystem* existing = world.GetSystem<AnimatorSystem>()) return *existing;
    return world.AddSystem<AnimatorSystem>();
}

void AnimatorSystem::AfterUpdate(World&, const Time& time) {
    _stepping = true;
    // The count is taken up front, so an animator appended by a step waits for the next pass.
    // Indexing, unlike iterators, survives the reallocation such an append can cause.
    const size_t n = _animators.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = _animators[i];
        if (a) a->Advance(a->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    _stepping = false;
    if (_dirty) {
        std::erase(_animators, nullptr);
        for (size_t i = 0; i < _animators.size(); ++i) _animators[i]->_systemSlot = static_cast<int>(i);
        _dirty = false;
    }
}

void AnimatorSystem::Add(Animator& animator) {
    if (animator._systemSlot >= 0) return;
    animator._systemSlot = static_cast<int>(_animators.size());
    _animators.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    const int slot = animator._systemSlot;
    if (slot < 0) return;
    animator._systemSlot = -1;
    if (_stepping) {
        // Erasing here would shift later animators under the running loop and skip one.
        _animators[slot] = nullptr;
        _dirty = true;
        return;
    }
    _animators.erase(_animators.begin() + slot);
    for (size_t i = slot; i < _animators.size(); ++i) _animators[i]->_systemSlot = static_cast<int>(i);
}

size_t AnimatorSystem::Count() const {
    return static_cast<size_t>(
        std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a; }));
}

}  // namespace Engine
