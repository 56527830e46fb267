// Frame-stepped routines: C++20 coroutines that co_await engine waits; the world resumes them each frame.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace Engine {

/// What a suspended routine waits for.
struct Wait {
    /// Kind of wait.
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, Child };
    /// Kind of wait.
    Kind kind = Kind::NextFrame;
    /// Game or real time at which a timed wait ends.
    double until = 0.0;
    /// Condition of an Until wait (true ends it).
    std::function<bool()> condition;
    /// Frame in which the wait began (a NextFrame wait resumes in a later frame).
    int frame = 0;
};

/// A routine started with Component::StartCoroutine. Move-only; owns its frame until it finishes.
class Coroutine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> child;   ///< routine this one awaits, if any
        std::coroutine_handle<promise_type> parent;  ///< routine awaiting this one, if any
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : _handle(h) {}
    Coroutine(Coroutine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Destroy(); }

    /// The coroutine frame (empty once released).
    Handle GetHandle() const { return _handle; }
    /// Gives up ownership of the frame.
    Handle Release() { return std::exchange(_handle, {}); }

    /// Lets a routine co_await another: the inner one runs to completion first.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    /// Links parent and child and runs the child at once until its first wait.
    bool await_suspend(std::coroutine_handle<promise_type> parent) {
        parent.promise().child = _handle;
        parent.promise().wait.kind = Wait::Kind::Child;
        _handle.promise().parent = parent;
        _handle.resume();
        if (!_handle.done()) return true;
        parent.promise().child = {};
        return false;
    }
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
/// Awaitable that records a wait on the awaiting routine.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resume in the next frame.
detail::WaitAwaiter NextFrame();
/// Resume after `seconds` of scaled game time.
detail::WaitAwaiter WaitForSeconds(float seconds);
/// Resume after `seconds` of unscaled real time.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
/// Resume at the end of this frame, after rendering.
detail::WaitAwaiter WaitForEndOfFrame();
/// Resume right after the next fixed step.
detail::WaitAwaiter WaitForFixedUpdate();
/// Resume in the first frame in which `condition` is true (checked once per frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
/// Resume in the first frame in which `condition` is false.
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

}  // namespace Engine
