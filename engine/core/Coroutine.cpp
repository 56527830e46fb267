/*
 * Builds the awaiters that routines co_await: each factory goes through Make, and awaiting the
 * result moves its Wait into the routine's promise.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/World.h"

namespace Engine {
namespace {
detail::WaitAwaiter Make(Wait::Kind kind, double until = 0.0, std::function<bool()> condition = {}) {
    World* world = World::Current();
    Wait w;
    w.kind = kind;
    w.until = until;
    w.condition = std::move(condition);
    // Without a current world the frame and both clocks fall back to 0.
    w.frame = world ? world->GetTime().frameCount : 0;
    return detail::WaitAwaiter{std::move(w)};
}
double GameTime() { return World::Current() ? World::Current()->GetTime().time : 0.0; }
double RealTime() { return World::Current() ? World::Current()->GetTime().unscaledTime : 0.0; }
}  // namespace

detail::WaitAwaiter NextFrame() { return Make(Wait::Kind::NextFrame); }
// The deadline is absolute and set at the call, not at the co_await: at game time 10, a wait of
// 2.5 stores 12.5.
detail::WaitAwaiter WaitForSeconds(float s) { return Make(Wait::Kind::Seconds, GameTime() + s); }
detail::WaitAwaiter WaitForSecondsRealtime(float s) { return Make(Wait::Kind::RealSeconds, RealTime() + s); }
detail::WaitAwaiter WaitForEndOfFrame() { return Make(Wait::Kind::EndOfFrame); }
detail::WaitAwaiter WaitForFixedUpdate() { return Make(Wait::Kind::FixedStep); }
detail::WaitAwaiter WaitUntil(std::function<bool()> c) { return Make(Wait::Kind::Until, 0.0, std::move(c)); }
detail::WaitAwaiter WaitWhile(std::function<bool()> c) {
    // Reuses the Until kind by negating the condition.
    return Make(Wait::Kind::Until, 0.0, [c = std::move(c)] { return !c(); });
}

}  // namespace Engine
