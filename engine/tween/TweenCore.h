// Internals of the tween engine: the timeline every tween shares, value tweens, sequences and the registry
// that owns them. Game code uses Tween, Sequence and TweenManager instead.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValues.h"

namespace Engine {

/// What happens when a loop ends: start over, play back (ping-pong), or continue from the end reached.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

/// How a rotation tween turns: the shortest way to the end orientation, or through every degree of the
/// Euler angles given (so 0 to 720 about z makes two full turns).
enum class RotateMode : uint8_t { Fast, FastBeyond360 };

namespace detail {

/// A callback shared so that replacing it while it runs cannot destroy the running function.
using Callback = std::shared_ptr<const std::function<void()>>;

class TweenRegistry;

/// One tween's timeline: delay, loops, play state and callbacks. Positions are seconds since the end of the
/// delay, across all loops. Every operation that can run user code checks afterwards whether that code
/// killed or re-positioned the tween (`epoch` changes) and stops if so.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    /// Advances a top-level tween by `dt` seconds of its clock.
    void Advance(double dt);
    /// Moves the playhead to `target`; returns false when user code interrupted the move.
    bool MoveTo(double target, bool ownEvents, bool innerEvents);
    /// Back to the start (values too) and playing.
    void Restart(bool includeDelay);
    /// Back to the start (values too) and paused.
    void Rewind();
    /// Jumps to the end; OnComplete fires, inner sequence callbacks only with `withCallbacks`.
    void Complete(bool withCallbacks);
    /// Jumps to `position` without callbacks.
    void Goto(double position, bool andPlay);
    /// Marks the tween (and its children) dead; OnKill fires; the registry frees it when idle.
    void Kill();
    /// Playhead back to 0 after new values or duration, without touching the animated value.
    void Retarget();
    /// Moves a tween nested in a sequence to `local` seconds from its insertion point.
    void SeqGoto(double local, bool events);
    /// Puts a nested tween back to its start for the parent's next pass.
    void ResetChild();

    /// Length of all loops (infinite for endless loops).
    double FullDuration() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
    }
    /// True when user code run since `epoch` was read killed or re-positioned the tween.
    bool Aborted(uint32_t seenEpoch) const { return killed || epoch != seenEpoch; }
    /// The eased progress for time fraction t.
    float Eased(float t) const;
    /// Time fraction 0..1 inside the loop at `at` (mirrored on yoyo's way back); `loop` gets the loop index.
    float LoopFraction(double at, double& loop) const;
    /// Runs a callback if set.
    static void Fire(const Callback& cb) {
        if (cb) {
            Callback keep = cb;
            (*keep)();
        }
    }

    /// Reads start values (first play only).
    virtual void Startup() {}
    /// Applies the playhead's move from `from` to `to` to the animated values (and inner callbacks).
    virtual void Traverse(double /*from*/, double /*to*/, bool /*events*/) {}
    /// Writes the start values again (after startup).
    virtual void ResetToStart() {}
    /// Replaces the start value; false when `type` is not the tween's value type.
    virtual bool ChangeStart(const void* /*value*/, std::type_index /*type*/) { return false; }
    /// Replaces the end value (re-reading the start when `snapStart`); false on a type mismatch.
    virtual bool ChangeEnd(const void* /*value*/, std::type_index /*type*/, bool /*snapStart*/) {
        return false;
    }
    /// Kills owned children.
    virtual void KillChildren() {}
    /// True for sequences.
    virtual bool IsSequence() const { return false; }

    // settings
    double delay = 0.0;                           ///< seconds before the first loop
    double duration = 0.0;                        ///< seconds of one loop
    int loops = 1;                                ///< number of loops, -1 endless
    LoopType loopType = LoopType::Restart;        ///< what each loop end does
    Ease ease = Ease::OutQuad;                    ///< the usual default of tweening libraries
    float overshoot = kDefaultOvershoot;          ///< for Back eases
    std::shared_ptr<const AnimationCurve> curve;  ///< with Ease::Custom
    bool autoKill = true;                         ///< killed once complete
    bool unscaled = false;                        ///< runs on unscaled time
    const void* target = nullptr;                 ///< owner tag for kills by target
    std::string id;                               ///< name for kills by id
    int linkId = 0;                               ///< instance id of the Object whose destruction kills it
    Callback onStart;                             ///< playback began
    Callback onUpdate;                            ///< advanced
    Callback onComplete;                          ///< last loop ended
    Callback onKill;                              ///< killed

    // state
    bool playing = true;                ///< advances with time
    bool killed = false;                ///< dead, freed when the registry is idle
    bool complete = false;              ///< at its end
    bool started = false;               ///< OnStart fired in this run
    bool startupDone = false;           ///< start values read
    double delayLeft = 0.0;             ///< delay still to wait
    double position = 0.0;              ///< playhead over all loops
    uint32_t epoch = 0;                 ///< bumped by every jump, restart, retarget and kill
    TweenCore* parent = nullptr;        ///< owning sequence
    TweenRegistry* registry = nullptr;  ///< owner
    uint32_t slot = 0;                  ///< registry slot
    uint32_t generation = 0;            ///< registry slot generation

private:
    void Begin(bool events);
};

/// A tween of a value of type T through a getter and a setter.
template <class T>
class ValueTween : public TweenCore {
public:
    /// A tween writing through `setter`, starting from what `getter` reads when it first plays.
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    /// Reads the start value.
    void Startup() override { _start = _getter(); }
    /// Writes the value at `to`.
    void Traverse(double, double to, bool) override { Apply(to); }
    /// Writes the start value.
    void ResetToStart() override { Apply(0.0); }
    /// Takes a new start value of type T.
    bool ChangeStart(const void* value, std::type_index type) override {
        if (!Take(value, type, _start)) return false;
        startupDone = true;
        return true;
    }
    /// Takes a new end value of type T.
    bool ChangeEnd(const void* value, std::type_index type, bool snapStart) override {
        if (!Take(value, type, _end)) return false;
        if (snapStart) {
            _start = _getter();
            startupDone = true;
        }
        return true;
    }

private:
    static bool Take(const void* value, std::type_index type, T& out) {
        if (type == typeid(T)) {
            out = *static_cast<const T*>(value);
            return true;
        }
        if constexpr (std::is_arithmetic_v<T>) {
            // Handles pass numbers as double, so `ChangeEndValue(0)` works on a float tween.
            if (type == typeid(double)) {
                out = static_cast<T>(*static_cast<const double*>(value));
                return true;
            }
        }
        return false;
    }
    void Apply(double at) {
        double loop = 0.0;
        const float t = LoopFraction(at, loop);
        _setter(TweenValue<T>::At(_start, _end, Eased(t), loopType == LoopType::Incremental ? loop : 0.0));
    }

    std::function<T()> _getter;
    std::function<void(const T&)> _setter;
    T _start{};
    T _end;
};

/// A rotation tween with Euler end angles (degrees), turning the shortest way or through every degree.
class RotateTween : public TweenCore {
public:
    /// A rotation from what `getter` reads to `endEuler`.
    RotateTween(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                const glm::vec3& endEuler, RotateMode mode);

    /// Reads the start orientation.
    void Startup() override;
    /// Writes the orientation at `to`.
    void Traverse(double, double to, bool) override { Apply(to); }
    /// Writes the start orientation.
    void ResetToStart() override { Apply(0.0); }
    /// Takes new start Euler angles (glm::vec3, degrees).
    bool ChangeStart(const void* value, std::type_index type) override;
    /// Takes new end Euler angles (glm::vec3, degrees).
    bool ChangeEnd(const void* value, std::type_index type, bool snapStart) override;

private:
    void Apply(double at);

    std::function<glm::quat()> _getter;
    std::function<void(const glm::quat&)> _setter;
    glm::vec3 _startEuler{0.0f};
    glm::vec3 _endEuler;
    glm::quat _startQuat{1.0f, 0.0f, 0.0f, 0.0f};
    RotateMode _mode;
};

/// A timeline of tweens and callbacks placed at times. It owns its children: they live and die with it.
class SequenceCore : public TweenCore {
public:
    /// A tween or a callback at a time of the sequence.
    struct Item {
        double time;        ///< seconds from the sequence start
        TweenCore* tween;   ///< the tween, or null for a callback
        Callback callback;  ///< the callback, or null for a tween
    };

    /// Places `child` at `time` (already checked by the handle).
    void Insert(double time, TweenCore* child);
    /// Places a callback at `time`.
    void InsertCallback(double time, Callback callback);

    /// Plays the timeline from `from` to `to`, loop by loop.
    void Traverse(double from, double to, bool events) override;
    /// Puts every started child back to its start, latest first.
    void ResetToStart() override;
    /// Kills every child.
    void KillChildren() override;
    /// True.
    bool IsSequence() const override { return true; }

    double lastStart = 0.0;  ///< where the last item went (Join uses it)

private:
    void Place(Item item);
    void MoveContent(double to, bool events);
    double ContentOf(int loop, double local) const {
        return loopType == LoopType::Yoyo && (loop & 1) ? duration - local : local;
    }

    std::vector<Item> _items;  ///< by time; equal times keep insertion order
    int _loop = 0;             ///< loop the content position belongs to
    double _content = 0.0;     ///< playhead inside the loop
    bool _atStart = true;      ///< callbacks at the content start are still due
};

/// Owns every tween of a manager. Handles find tweens by slot and generation, so a handle to a freed tween
/// finds nothing. Freeing waits until no tween code is running (`busy`).
class TweenRegistry {
public:
    /// Takes a new tween; it runs from the next tick.
    TweenCore& Add(std::unique_ptr<TweenCore> tween);
    /// The live tween in `slot` with `generation`, or nullptr.
    TweenCore* Find(uint32_t slot, uint32_t generation) const;
    /// Frees killed tweens unless tween code is running.
    void Collect();

    std::vector<TweenCore*> roots;  ///< top-level tweens in creation order (nested and dead ones skipped)
    int busy = 0;                   ///< depth of running tween code
    bool dirty = false;             ///< something was killed or nested since the last collection

private:
    struct Slot {
        std::unique_ptr<TweenCore> tween;
        uint32_t generation = 1;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
};

/// Holds the registry busy for a scope (and alive, should user code drop the manager).
class BusyScope {
public:
    /// Marks `registry` busy.
    explicit BusyScope(std::shared_ptr<TweenRegistry> registry) : _registry(std::move(registry)) {
        ++_registry->busy;
    }
    ~BusyScope() {
        if (--_registry->busy == 0) _registry->Collect();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    std::shared_ptr<TweenRegistry> _registry;
};

}  // namespace detail
}  // namespace Engine
