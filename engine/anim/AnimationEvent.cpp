/*
 * Keeps a list of named handlers and runs the one whose name equals that of an incoming event.
 * Names are unique because adding one again replaces its handler, so each search can stop at the
 * first match.
 */
#include "engine/anim/AnimationEvent.h"

namespace Engine {

void AnimationEventReceiver::AddAnimationEvent(std::string name, Handler handler) {
    for (auto& [n, h] : _handlers)
        if (n == name) {
            h = std::move(handler);
            return;
        }
    _handlers.emplace_back(std::move(name), std::move(handler));
}

void AnimationEventReceiver::AddAnimationEvent(std::string name, std::function<void()> fn) {
    // Wraps the plain function in a handler that ignores the event, so both overloads share one
    // list and one replacement rule.
    AddAnimationEvent(std::move(name), Handler([fn = std::move(fn)](const AnimationEvent&) { fn(); }));
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    for (auto& [n, h] : _handlers)
        if (n == event.functionName) {
            Handler keep = h;  // the handler may register or replace handlers while it runs
            keep(event);
            return true;
        }
    return false;
}

bool AnimationEventReceiver::HasAnimationEvent(std::string_view name) const {
    for (const auto& [n, h] : _handlers)
        if (n == name) return true;
    return false;
}

}  // namespace Engine
