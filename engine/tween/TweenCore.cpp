/*
 * Moves tween playheads through delay, loops and completion, and turns positions into animated
 * values, inner callbacks and child moves. Advance, Complete, Goto and SeqGoto lead to MoveTo,
 * which clamps the position, calls the virtual Traverse and then settles completion. A sequence's
 * Traverse splits the move into loops, and MoveContent hands the pieces to its children through
 * SeqGoto. User callbacks may restart or kill the tween that is running them, so moves read epoch
 * first and stop once Aborted sees a change. Kill only marks; Collect frees marked tweens when no
 * tween code is running.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine::detail {

// ---------------------------------------------------------------- timeline

float TweenCore::Eased(float t) const {
    if (ease == Ease::Custom && curve) {
        // The curve's own time axis spans the tween, whatever range it was authored in.
        const float span = curve->EndTime() - curve->StartTime();
        return curve->Evaluate(curve->StartTime() + t * span);
    }
    return EaseValue(ease, t, overshoot);
}

float TweenCore::LoopFraction(double at, double& loop) const {
    if (duration <= 0.0) {
        loop = loops > 0 ? loops - 1 : 0;
        return 1.0f;
    }
    double k = std::floor(at / duration);
    // At the very end the floor lands one loop too far: with duration 2 and loops 3, at 6 gives k
    // = 3, cut to 2, so the fraction is 1 instead of 0.
    if (loops > 0 && k > loops - 1) k = loops - 1;
    loop = k;
    const double fraction = std::clamp((at - k * duration) / duration, 0.0, 1.0);
    const bool back = loopType == LoopType::Yoyo && std::fmod(k, 2.0) == 1.0;
    return static_cast<float>(back ? 1.0 - fraction : fraction);
}

void TweenCore::Begin(bool events) {
    if (!startupDone) {
        startupDone = true;
        Startup();
    }
    // Set before onStart fires, so a Restart made inside the callback can clear it and have it
    // stay cleared.
    started = true;
    if (events) Fire(onStart);
}

void TweenCore::Advance(double dt) {
    if (killed || !playing || complete) return;
    const uint32_t seen = epoch;
    if (delayLeft > 0.0) {
        delayLeft -= dt;
        if (delayLeft > 0.0) return;
        // Time beyond the delay is played, not lost: delayLeft 0.1 with dt 0.25 leaves 0.15 to
        // move.
        dt = -delayLeft;
        delayLeft = 0.0;
    }
    if (!started) {
        Begin(true);
        if (Aborted(seen)) return;
    }
    MoveTo(position + dt, true, true);
}

bool TweenCore::MoveTo(double target, bool ownEvents, bool innerEvents) {
    const uint32_t seen = epoch;
    const double full = FullDuration();
    target = std::clamp(target, 0.0, full);
    const double from = position;
    position = target;
    Traverse(from, target, innerEvents);
    if (Aborted(seen)) return false;
    if (ownEvents) {
        Fire(onUpdate);
        if (Aborted(seen)) return false;
    }
    if (loops < 0 || target < full) {
        complete = false;
        return true;
    }
    // The end was reached by an earlier move, so onComplete must not fire again.
    if (complete) return true;
    complete = true;
    if (!parent) playing = false;
    if (ownEvents) {
        Fire(onComplete);
        if (Aborted(seen)) return false;
    }
    // A Restart inside onComplete changes epoch and returns above, which keeps the restarted tween
    // from being killed here.
    if (!parent && autoKill) Kill();
    return true;
}

void TweenCore::Restart(bool includeDelay) {
    ++epoch;
    position = 0.0;
    complete = false;
    started = false;
    delayLeft = includeDelay ? delay : 0.0;
    if (startupDone) ResetToStart();
    playing = true;
}

void TweenCore::Rewind() {
    Restart(true);
    playing = false;
}

void TweenCore::Complete(bool withCallbacks) {
    if (killed || loops < 0 || complete) return;
    ++epoch;
    delayLeft = 0.0;
    if (!startupDone) {
        startupDone = true;
        Startup();
    }
    started = true;
    MoveTo(FullDuration(), true, withCallbacks);
}

void TweenCore::Goto(double to, bool andPlay) {
    if (killed) return;
    ++epoch;
    delayLeft = 0.0;
    if (!startupDone) {
        startupDone = true;
        Startup();
    }
    started = true;
    // If user code interrupted the move, the play state it chose stands.
    if (!MoveTo(to, false, false)) return;
    playing = andPlay && !complete;
}

void TweenCore::Kill() {
    if (killed) return;
    // Set before any callback runs, so a nested Kill returns at once. Children die first, so their
    // onKill runs before the sequence's own.
    killed = true;
    ++epoch;
    playing = false;
    if (registry) registry->dirty = true;
    KillChildren();
    Fire(onKill);
}

// Leaves startupDone alone: ChangeStart sets it, and clearing it would let the getter overwrite
// the new start value.
void TweenCore::Retarget() {
    ++epoch;
    position = 0.0;
    complete = false;
    started = false;
    delayLeft = delay;
}

void TweenCore::SeqGoto(double local, bool events) {
    double t = local - delay;
    if (!startupDone) {
        // Still inside its delay (delay 0.5, local 0.2 gives -0.3), so the start value is not read
        // yet; earlier tweens of the sequence may still change it.
        if (t < 0.0) return;
        startupDone = true;
        Startup();
        if (killed) return;
    }
    if (t < 0.0) t = 0.0;
    if (!started) {
        started = true;
        if (events) {
            const uint32_t seen = epoch;
            Fire(onStart);
            if (Aborted(seen)) return;
        }
    }
    MoveTo(t, events, events);
}

// Clearing complete lets MoveContent drive the child again. delayLeft needs no reset, because
// SeqGoto works the delay out from local.
void TweenCore::ResetChild() {
    ++epoch;
    if (startupDone) ResetToStart();
    position = 0.0;
    complete = false;
    started = false;
}

// ---------------------------------------------------------------- rotation

RotateTween::RotateTween(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                         const glm::vec3& endEuler, RotateMode mode)
    : _getter(std::move(getter)), _setter(std::move(setter)), _endEuler(endEuler), _mode(mode) {}

// Keeps both forms: Fast turns from the quaternion, FastBeyond360 interpolates the Euler angles.
void RotateTween::Startup() {
    _startQuat = _getter();
    _startEuler = Transform::ToEuler(_startQuat);
}

bool RotateTween::ChangeStart(const void* value, std::type_index type) {
    if (type != typeid(glm::vec3)) return false;
    _startEuler = *static_cast<const glm::vec3*>(value);
    _startQuat = Transform::FromEuler(_startEuler);
    startupDone = true;
    return true;
}

bool RotateTween::ChangeEnd(const void* value, std::type_index type, bool snapStart) {
    if (type != typeid(glm::vec3)) return false;
    _endEuler = *static_cast<const glm::vec3*>(value);
    if (snapStart) {
        Startup();
        startupDone = true;
    }
    return true;
}

void RotateTween::Apply(double at) {
    double loop = 0.0;
    const float e = Eased(LoopFraction(at, loop));
    if (loopType != LoopType::Incremental) loop = 0.0;
    if (_mode == RotateMode::FastBeyond360) {
        // In double and reduced to one turn, so endless spins stay exact.
        glm::vec3 euler;
        for (int i = 0; i < 3; ++i) {
            const double a = _startEuler[i], b = _endEuler[i];
            // From 0 to 720 with e = 0.75 this gives 540, reduced to 180.
            euler[i] = static_cast<float>(std::fmod(a + (b - a) * (e + loop), 360.0));
        }
        _setter(Transform::FromEuler(euler));
        return;
    }
    _setter(TweenValue<glm::quat>::At(_startQuat, Transform::FromEuler(_endEuler), e, loop));
}

// ---------------------------------------------------------------- sequence

void SequenceCore::Place(Item item) {
    lastStart = item.time;
    auto at = std::upper_bound(_items.begin(), _items.end(), item.time,
                               [](double t, const Item& i) { return t < i.time; });
    // upper_bound puts the item after those with an equal time, which keeps insertion order.
    _items.insert(at, std::move(item));
}

void SequenceCore::Insert(double time, TweenCore* child) {
    child->parent = this;
    if (child->loops < 0) child->loops = 1;  // an endless child would make the sequence endless
    // Must follow the loop limit above, or FullDuration could be infinite. A child at 1 with delay
    // 0.5 and 2 seconds of play ends at 3.5.
    duration = std::max(duration, time + child->delay + child->FullDuration());
    Place({time, child, nullptr});
}

void SequenceCore::InsertCallback(double time, Callback callback) {
    duration = std::max(duration, time);
    Place({time, nullptr, std::move(callback)});
}

void SequenceCore::KillChildren() {
    for (Item& item : _items)
        if (item.tween) item.tween->Kill();
}

void SequenceCore::ResetToStart() {
    // Reverse order, so where several children animate one value the earliest start value wins.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (it->tween) it->tween->ResetChild();
    _loop = 0;
    _content = 0.0;
    // Makes callbacks at time 0 due again; the test for times after the old playhead alone would
    // miss them.
    _atStart = true;
}

void SequenceCore::Traverse(double from, double to, bool events) {
    const uint32_t seen = epoch;
    if (to < from) {
        // Going back (Goto, a parent's yoyo): replay silently from the start.
        ResetToStart();
        events = false;
    }
    if (duration <= 0.0) {
        MoveContent(0.0, events);
        return;
    }
    const int last = loops < 0 ? std::numeric_limits<int>::max() : loops - 1;
    while (true) {
        const double loopStart = _loop * duration;
        const double loopEnd = loopStart + duration;
        // The piece that ends the move. With duration 2, loops 3 and a move from 1 to 5, loops 0
        // and 1 are played out below and loop 2 stops here at content 1.
        if (to < loopEnd || _loop >= last) {
            MoveContent(ContentOf(_loop, std::min(to, loopEnd) - loopStart), events);
            return;
        }
        if (!events) {
            // Nothing fires, so only the final loop matters: jump to it.
            const int target = static_cast<int>(std::min<double>(std::floor(to / duration), last));
            if (target > _loop) {
                if (loopType != LoopType::Yoyo) {
                    ResetToStart();
                    _atStart = false;
                }
                _loop = target;
            }
            continue;
        }
        MoveContent(ContentOf(_loop, duration), events);
        if (Aborted(seen)) return;
        // Computed first because ResetToStart sets _loop back to 0.
        const int next = _loop + 1;
        // Yoyo keeps its content playhead at the turning point, since the next loop runs back from
        // there. Incremental is handled like Restart.
        if (loopType != LoopType::Yoyo) ResetToStart();
        if (Aborted(seen)) return;
        _loop = next;
    }
}

void SequenceCore::MoveContent(double to, bool events) {
    const uint32_t seen = epoch;
    const double from = _content;
    if (to >= from) {
        for (size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (item.time > to) break;
            if (item.tween) {
                TweenCore& t = *item.tween;
                const double span = t.delay + t.FullDuration();
                if (from >= item.time + span && t.complete) continue;  // finished earlier: no more updates
                // Capped at the child's span, so a large step lands exactly on its end and
                // completes it.
                t.SeqGoto(std::min(to - item.time, span), events);
            } else if (events && (item.time > from || (item.time == from && _atStart))) {
                // Going forward, the old playhead is excluded and the new one included: a callback
                // at 1.0 fires on the move 0.9 to 1.0 and not on the next one.
                Fire(item.callback);
            }
            if (Aborted(seen)) return;
        }
        _atStart = false;
    } else {
        // Backwards through the items, so the earliest tween of a shared value writes last and
        // wins.
        for (size_t i = _items.size(); i-- > 0;) {
            Item& item = _items[i];
            if (item.time > from) continue;
            if (item.tween) {
                // A child that never read its start has nothing to go back to. Children move
                // silently on the way back.
                if (item.tween->startupDone) item.tween->SeqGoto(std::max(to - item.time, 0.0), false);
            } else if (events && item.time >= to && item.time < from) {
                // The bounds are mirrored: a callback at the turning point already fired on the
                // way there and is left out.
                Fire(item.callback);
            }
            if (Aborted(seen)) return;
        }
    }
    // Skipped on an abort, so a playhead reset by a callback's Restart is not overwritten.
    _content = to;
}

// ---------------------------------------------------------------- registry

TweenCore& TweenRegistry::Add(std::unique_ptr<TweenCore> tween) {
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[slot];
    s.tween = std::move(tween);
    TweenCore& t = *s.tween;
    t.registry = this;
    t.slot = slot;
    // Slots begin at generation 1, so a default handle with generation 0 matches none of them at
    // first.
    t.generation = s.generation;
    roots.push_back(&t);
    return t;
}

TweenCore* TweenRegistry::Find(uint32_t slot, uint32_t generation) const {
    if (slot >= _slots.size()) return nullptr;
    const Slot& s = _slots[slot];
    return s.generation == generation && s.tween ? s.tween.get() : nullptr;
}

void TweenRegistry::Collect() {
    if (busy > 0 || !dirty) return;
    dirty = false;
    // Must come before the freeing below, because the test reads each tween. Nested tweens leave
    // roots but keep their slots.
    std::erase_if(roots, [](const TweenCore* t) { return t->killed || t->parent; });
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        Slot& s = _slots[i];
        if (s.tween && s.tween->killed) {
            s.tween.reset();
            // Handles to the freed tween stop matching, even after the slot is reused.
            ++s.generation;
            _free.push_back(i);
        }
    }
}

}  // namespace Engine::detail
