// Handles to tweens and sequences: configuration, playback control, retargeting and state queries.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/tween/TweenCore.h"

namespace Engine {

class Object;
class TweenManager;
class Sequence;

/// Identity and state of a tween. A handle never dangles: once its tween is killed (auto-killed after
/// completing, killed by target, or freed with its manager) queries answer "inactive" and commands do
/// nothing. A tween placed in a sequence is driven by the sequence only: commands on it are ignored.
class TweenHandle {
public:
    TweenHandle() = default;

    /// True while the tween exists (not killed).
    bool IsActive() const { return Core() != nullptr; }
    /// Same as IsActive.
    explicit operator bool() const { return IsActive(); }
    /// True while it advances with time (not paused, not complete).
    bool IsPlaying() const;
    /// True once it reached its end (kept tweens stay complete until restarted or retargeted).
    bool IsComplete() const;
    /// True when it belongs to a sequence.
    bool IsNested() const;
    /// Seconds played since its delay ended, over all loops.
    float Elapsed() const;
    /// Seconds of one loop, or of every loop with `includeLoops` (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    /// Loops finished so far.
    int CompletedLoops() const;
    /// Forgets the tween without affecting it.
    void Reset() { *this = TweenHandle(); }

protected:
    friend class TweenManager;
    friend class Sequence;
    TweenHandle(std::weak_ptr<detail::TweenRegistry> registry, detail::TweenCore& core)
        : _registry(std::move(registry)), _slot(core.slot), _generation(core.generation) {}

    detail::TweenCore* Core() const;
    /// The tween when it may be controlled directly; logs why not otherwise.
    detail::TweenCore* Controllable(const char* command) const;

    void DoSetDelay(float seconds);
    void DoSetEase(Ease ease, float overshoot);
    void DoSetEase(AnimationCurve curve);
    void DoSetLoops(int loops, LoopType type);
    void DoSetAutoKill(bool autoKill);
    void DoSetUpdate(bool unscaledTime);
    void DoSetTarget(const void* target);
    void DoSetId(std::string id);
    void DoSetLink(const Object& object);
    void DoSetCallback(detail::Callback detail::TweenCore::*which, std::function<void()> fn);
    void DoPlay();
    void DoPause();
    void DoChange(const char* command, const void* start, const void* end, std::type_index type,
                  float duration, bool snapStart);

    std::weak_ptr<detail::TweenRegistry> _registry;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Configuration and commands shared by Tween and Sequence; setters return the handle for chaining:
///   tweens.To(get, set, 1.0f, 0.3f).SetEase(Ease::OutBack).SetAutoKill(false).Pause();
template <class Self>
class TweenControls : public TweenHandle {
public:
    /// Waits `seconds` before the first loop (again on Restart).
    Self& SetDelay(float seconds) { return DoSetDelay(seconds), Me(); }
    /// Uses one of the standard eases (default OutQuad); `overshoot` tunes Back eases.
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) { return DoSetEase(ease, overshoot), Me(); }
    /// Uses a curve as the ease; its time range is stretched over the tween.
    Self& SetEase(AnimationCurve curve) { return DoSetEase(std::move(curve)), Me(); }
    /// Plays `loops` times (-1: endlessly), restarting, ping-ponging or continuing from each end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return DoSetLoops(loops, type), Me(); }
    /// False keeps the tween after it completes, paused at its end, so it can be restarted or retargeted.
    Self& SetAutoKill(bool autoKill) { return DoSetAutoKill(autoKill), Me(); }
    /// True runs on unscaled time (menus while the game is paused or slowed).
    Self& SetUpdate(bool unscaledTime) { return DoSetUpdate(unscaledTime), Me(); }
    /// Tags the tween with an object so TweenManager::Kill(target) finds it.
    Self& SetTarget(const void* target) { return DoSetTarget(target), Me(); }
    /// Names the tween so it can be killed by name (with or without a target).
    Self& SetId(std::string id) { return DoSetId(std::move(id)), Me(); }
    /// Kills the tween (without OnComplete) once `object` is destroyed.
    Self& SetLink(const Object& object) { return DoSetLink(object), Me(); }
    /// Runs when playback begins (after the delay), again after each Restart.
    Self& OnStart(std::function<void()> fn) {
        return DoSetCallback(&detail::TweenCore::onStart, std::move(fn)), Me();
    }
    /// Runs every time the tween advances, after the values are written.
    Self& OnUpdate(std::function<void()> fn) {
        return DoSetCallback(&detail::TweenCore::onUpdate, std::move(fn)), Me();
    }
    /// Runs when the last loop ends (never for endless loops).
    Self& OnComplete(std::function<void()> fn) {
        return DoSetCallback(&detail::TweenCore::onComplete, std::move(fn)), Me();
    }
    /// Runs when the tween is killed, also by auto-kill after completing.
    Self& OnKill(std::function<void()> fn) {
        return DoSetCallback(&detail::TweenCore::onKill, std::move(fn)), Me();
    }

    /// Resumes (or starts) playback; a complete tween needs Restart instead.
    Self& Play() { return DoPlay(), Me(); }
    /// Stops advancing, keeping the current values.
    Self& Pause() { return DoPause(), Me(); }
    /// Back to the start values and playing (with its delay unless told otherwise).
    void Restart(bool includeDelay = true);
    /// Back to the start values and paused.
    void Rewind();
    /// Jumps to the end and fires OnComplete (inner sequence callbacks only when asked); endless ones ignore
    /// it.
    void Complete(bool withCallbacks = false);
    /// Moves to `seconds` (over all loops) without callbacks; keeps playing when `andPlay`.
    void Goto(float seconds, bool andPlay = false);
    /// Kills the tween, jumping to its end first (with OnComplete) when `complete`.
    void Kill(bool complete = false);

protected:
    TweenControls() = default;
    TweenControls(std::weak_ptr<detail::TweenRegistry> registry, detail::TweenCore& core)
        : TweenHandle(std::move(registry), core) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

/// A value tween (or a delayed call). Keep it in a field to control it later.
class Tween final : public TweenControls<Tween> {
public:
    Tween() = default;
    /// Refers to a sequence through the plain handle type (value commands then do nothing).
    Tween(const Sequence& sequence);

    /// New start value (and duration when >= 0); rewinds without writing, keeps the play state.
    template <class T>
    Tween& ChangeStartValue(const T& start, float duration = -1.0f) {
        return Change<T>("ChangeStartValue", &start, nullptr, duration, false);
    }
    /// New end value (and duration when >= 0), restarting from the current value when `snapStartValue`.
    template <class T>
    Tween& ChangeEndValue(const T& end, float duration = -1.0f, bool snapStartValue = false) {
        return Change<T>("ChangeEndValue", nullptr, &end, duration, snapStartValue);
    }
    /// New start and end values (and duration when >= 0): the usual retarget of a kept tween.
    template <class T>
    Tween& ChangeValues(const T& start, const T& end, float duration = -1.0f) {
        return Change<T>("ChangeValues", &start, &end, duration, false);
    }

private:
    friend class TweenManager;
    Tween(std::weak_ptr<detail::TweenRegistry> registry, detail::TweenCore& core)
        : TweenControls(std::move(registry), core) {}

    template <class T>
    Tween& Change(const char* command, const T* start, const T* end, float duration, bool snapStart) {
        if constexpr (std::is_arithmetic_v<T>) {
            // Numbers travel as double so an int literal retargets a float tween.
            const double s = start ? static_cast<double>(*start) : 0.0,
                         e = end ? static_cast<double>(*end) : 0.0;
            DoChange(command, start ? &s : nullptr, end ? &e : nullptr, typeid(double), duration, snapStart);
        } else {
            DoChange(command, start, end, typeid(T), duration, snapStart);
        }
        return *this;
    }
};

/// A timeline of tweens and callbacks. Build it before it first plays; it owns what it holds:
///   auto s = tweens.NewSequence();
///   s.Append(fadeIn).Join(scaleUp).AppendInterval(0.5f).AppendCallback([this] { ClaimReward(); });
///   s.InsertCallback(2.0f, [this] { ShowCoins(); }).SetAutoKill(false).Pause();   // later: s.Restart();
/// Callbacks fire once each, in time order, even when one frame jumps past several of them.
class Sequence final : public TweenControls<Sequence> {
public:
    Sequence() = default;

    /// Adds `tween` at the current end.
    Sequence& Append(const TweenHandle& tween);
    /// Adds `tween` at the start time of the last item added (plays alongside it).
    Sequence& Join(const TweenHandle& tween);
    /// Adds `tween` at `time` seconds from the start.
    Sequence& Insert(float time, const TweenHandle& tween);
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds a callback at the current end.
    Sequence& AppendCallback(std::function<void()> fn);
    /// Adds a callback at `time` seconds from the start.
    Sequence& InsertCallback(float time, std::function<void()> fn);

private:
    friend class TweenManager;
    friend class Tween;
    Sequence(std::weak_ptr<detail::TweenRegistry> registry, detail::TweenCore& core)
        : TweenControls(std::move(registry), core) {}

    detail::SequenceCore* Editable(const char* command) const;
};

}  // namespace Engine
