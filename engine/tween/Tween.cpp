/*
 * Implements the handles through which game code controls tweens and assembles sequences. A handle
 * does not own its tween: it holds a weak registry reference, a slot and a generation, which Core
 * resolves anew on each call, and setters and commands do nothing when that yields null. Playback
 * commands, delay, loops and value changes go through Controllable, which also turns away tweens
 * nested in a sequence. The methods that build a sequence go through Editable, so assembly has to
 * be finished before the sequence starts.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Engine {

// ---------------------------------------------------------------- handle

namespace {
// True when the tween or a sequence holding it is linked to an object that is gone.
bool LinkGone(const detail::TweenCore& tween) {
    // The walk goes up through the parents because a link on an outer sequence also governs the
    // tweens inside it. A linkId of 0 means that level has no link.
    for (const detail::TweenCore* t = &tween; t; t = t->parent) {
        if (!t->linkId) continue;
        const Object* linked = Object::FindById(t->linkId);
        if (!linked || !linked->IsAlive()) return true;
    }
    return false;
}
}  // namespace

detail::TweenCore* TweenHandle::Core() const {
    auto registry = _registry.lock();
    if (!registry) return nullptr;
    detail::TweenCore* t = registry->Find(_slot, _generation);
    if (!t || t->killed) return nullptr;
    // The manager looks at idle tweens' links only now and then: a handle never reaches one whose object is gone.
    if (LinkGone(*t)) {
        // The kill goes to the outermost sequence, so one nested tween whose object is gone ends
        // the whole sequence.
        detail::TweenCore* root = t;
        while (root->parent) root = root->parent;
        root->Kill();
        return nullptr;
    }
    return t;
}

detail::TweenCore* TweenHandle::Controllable(const char* command) const {
    detail::TweenCore* t = Core();
    if (t && t->parent) {
        Log::Warning(std::string("Tween ") + command +
                     ": the tween belongs to a sequence; control the sequence");
        return nullptr;
    }
    return t;
}

bool TweenHandle::IsPlaying() const {
    const detail::TweenCore* t = Core();
    // A finished tween does not count as playing, whatever its playing flag says.
    return t && t->playing && !t->complete;
}

bool TweenHandle::IsComplete() const {
    const detail::TweenCore* t = Core();
    return t && t->complete;
}

bool TweenHandle::IsNested() const {
    const detail::TweenCore* t = Core();
    return t && t->parent;
}

float TweenHandle::Elapsed() const {
    const detail::TweenCore* t = Core();
    return t ? static_cast<float>(t->position) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
    const detail::TweenCore* t = Core();
    if (!t) return 0.0f;
    return static_cast<float>(includeLoops ? t->FullDuration() : t->duration);
}

int TweenHandle::CompletedLoops() const {
    const detail::TweenCore* t = Core();
    // Without a duration there is nothing to divide by: such a tween has done all its loops once
    // complete and none before. Endless loops (-1) then count as one.
    if (!t || t->duration <= 0.0) return t && t->complete ? std::max(t->loops, 1) : 0;
    // With duration 2 and position 5, floor(2.5) gives 2 finished loops. The count is capped at
    // loops unless they are endless.
    const int done = static_cast<int>(std::floor(t->position / t->duration));
    return t->loops < 0 ? done : std::min(done, t->loops);
}

void TweenHandle::DoSetDelay(float seconds) {
    // A nested tween's timing is part of its sequence's layout, fixed when it was placed.
    if (auto* t = Controllable("SetDelay")) {
        t->delay = std::max(0.0f, seconds);
        // Once the tween has started, only the stored delay changes; the running countdown is left
        // alone.
        if (!t->started) t->delayLeft = t->delay;
    }
}

void TweenHandle::DoSetEase(Ease ease, float overshoot) {
    if (auto* t = Core()) {
        // Custom needs a curve to follow, so without one the ease falls back to Linear.
        t->ease = ease == Ease::Custom && !t->curve ? Ease::Linear : ease;
        t->overshoot = overshoot;
    }
}

void TweenHandle::DoSetEase(AnimationCurve curve) {
    if (auto* t = Core()) {
        t->curve = std::make_shared<const AnimationCurve>(std::move(curve));
        t->ease = Ease::Custom;
    }
}

void TweenHandle::DoSetLoops(int loops, LoopType type) {
    auto* t = Controllable("SetLoops");
    if (!t) return;
    // Zero becomes a single pass and anything below -1 becomes -1, the endless setting: -5 is
    // stored as -1.
    t->loops = loops == 0 ? 1 : std::max(loops, -1);
    t->loopType = type;
}

void TweenHandle::DoSetAutoKill(bool autoKill) {
    if (auto* t = Core()) t->autoKill = autoKill;
}

void TweenHandle::DoSetUpdate(bool unscaledTime) {
    if (auto* t = Core()) t->unscaled = unscaledTime;
}

void TweenHandle::DoSetTarget(const void* target) {
    if (auto* t = Core()) t->target = target;
}

void TweenHandle::DoSetId(std::string id) {
    if (auto* t = Core()) t->id = std::move(id);
}

void TweenHandle::DoSetLink(const Object& object) {
    // The instance id is stored, not a pointer, so LinkGone can ask about the object after it has
    // been destroyed.
    if (auto* t = Core()) t->linkId = object.GetInstanceID();
}

// Passing an empty function clears the callback that `which` selects.
void TweenHandle::DoSetCallback(detail::Callback detail::TweenCore::*which, std::function<void()> fn) {
    if (auto* t = Core())
        t->*which = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
}

void TweenHandle::DoPlay() {
    // A complete tween is not set playing again by Play.
    if (auto* t = Controllable("Play"); t && !t->complete) t->playing = true;
}

void TweenHandle::DoPause() {
    if (auto* t = Controllable("Pause")) t->playing = false;
}

void TweenHandle::DoChange(const char* command, const void* start, const void* end, std::type_index type,
                           float duration, bool snapStart) {
    auto* t = Controllable(command);
    if (!t) return;
    auto registry = _registry.lock();
    detail::BusyScope busy(registry);  // the getter read by a snap is game code
    // A null start or end leaves that value alone. The start is applied first, and if it is
    // rejected the end is not tried.
    const bool ok = (!start || t->ChangeStart(start, type)) && (!end || t->ChangeEnd(end, type, snapStart));
    if (!ok) {
        Log::Error(
            std::string("Tween ") + command + ": " +
            (t->IsSequence() ? "a sequence has no values" : "the value type does not match the tween's") +
            (t->id.empty() ? "" : " (tween \"" + t->id + "\")"));
        return;
    }
    // A negative duration means keep the current one. Retarget comes last, after both the values
    // and the duration are in place.
    if (duration >= 0.0f) t->duration = duration;
    t->Retarget();
}

// ---------------------------------------------------------------- commands

template <class Self>
void TweenControls<Self>::Restart(bool includeDelay) {
    if (auto* t = Controllable("Restart")) {
        detail::BusyScope busy(_registry.lock());
        t->Restart(includeDelay);
    }
}

template <class Self>
void TweenControls<Self>::Rewind() {
    if (auto* t = Controllable("Rewind")) {
        detail::BusyScope busy(_registry.lock());
        t->Rewind();
    }
}

template <class Self>
void TweenControls<Self>::Complete(bool withCallbacks) {
    if (auto* t = Controllable("Complete")) {
        detail::BusyScope busy(_registry.lock());
        t->Complete(withCallbacks);
    }
}

template <class Self>
void TweenControls<Self>::Goto(float seconds, bool andPlay) {
    if (auto* t = Controllable("Goto")) {
        detail::BusyScope busy(_registry.lock());
        // Negative times are clamped to the beginning.
        t->Goto(std::max(0.0f, seconds), andPlay);
    }
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (auto* t = Controllable("Kill")) {
        detail::BusyScope busy(_registry.lock());
        // Completing has to come before the kill, while the tween is still live; it is asked to do
        // so without callbacks.
        if (complete) t->Complete(false);
        t->Kill();
    }
}

// The member bodies above are visible only in this source file, so these instantiations are what
// other sources link against.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Tween::Tween(const Sequence& sequence) {
    // Copies just the handle part, so the new Tween and the sequence refer to the same core.
    static_cast<TweenHandle&>(*this) = sequence;
}

// ---------------------------------------------------------------- sequence

detail::SequenceCore* Sequence::Editable(const char* command) const {
    // The cast relies on a Sequence handle referring to nothing but a SequenceCore.
    auto* t = static_cast<detail::SequenceCore*>(Core());
    if (!t) return nullptr;
    if (t->startupDone || t->position > 0.0) {
        Log::Error(std::string("Sequence ") + command +
                   ": the sequence already started; build it before it plays");
        return nullptr;
    }
    return t;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    detail::SequenceCore* s = Editable("Insert");
    if (!s) return *this;
    detail::TweenCore* child = tween.Core();
    // The null check must come first, as the later tests read the child. The first problem found
    // is the one reported.
    const char* problem = nullptr;
    if (!child)
        problem = "the tween is not active";
    else if (child->registry != s->registry)
        problem = "the tween belongs to another manager";
    else if (child->parent)
        problem = "the tween is already in a sequence";
    else if (child->startupDone || child->position > 0.0)
        problem = "the tween already started";
    // Climbs from this sequence through its parents. If A holds B, inserting A into B finds A on
    // the way up and is refused; otherwise the parent chain would loop.
    for (detail::TweenCore* up = s; !problem && up; up = up->parent)
        if (up == child) problem = "a sequence cannot contain itself";
    if (problem) {
        Log::Error(std::string("Sequence Insert: ") + problem);
        return *this;
    }
    s->Insert(std::max(0.0f, time), child);
    s->registry->dirty = true;  // the child leaves the top-level list
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // The current duration is the end of what has been placed so far. Checking here as well makes
    // an error name Append, and Insert is then not reached, so one message is logged.
    if (auto* s = Editable("Append")) Insert(static_cast<float>(s->duration), tween);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (auto* s = Editable("Join")) Insert(static_cast<float>(s->lastStart), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Editable("AppendInterval")) {
        // The old end must be saved before the duration grows. With duration 2, an interval of 1
        // sets lastStart to 2 and duration to 3, so a following Join starts at 2, alongside the
        // interval, and an Append at 3.
        s->lastStart = s->duration;
        s->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // Placed at the current end without moving it, as far as this method goes; InsertCallback
    // repeats the check and clamps the time.
    if (auto* s = Editable("AppendCallback")) InsertCallback(static_cast<float>(s->duration), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (auto* s = Editable("InsertCallback"))
        s->InsertCallback(std::max(0.0f, time), std::make_shared<const std::function<void()>>(std::move(fn)));
    return *this;
}

}  // namespace Engine
