// Animation events: named calls placed at clip times, and the mixin through which components receive them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A call a clip makes when its playback passes `time`.
struct AnimationEvent {
    /// Clip time in seconds.
    float time = 0.0f;
    /// Name of the receiving method ("Shooted").
    std::string functionName;
    /// Integer argument ("int" in the clip file).
    int intParameter = 0;
    /// Float argument ("float").
    float floatParameter = 0.0f;
    /// String argument ("string").
    std::string stringParameter;
};

/// Mixed into a component that takes animation events. The animator calls every receiver on its own object
/// that registered the event's name, in component order. Register in the constructor or Awake:
///   class CannonAnimationEvents : public Engine::Component, public Engine::AnimationEventReceiver {
///       CannonAnimationEvents() { AddAnimationEvent("Shooted", [this] { Shooted(); }); }
///   };
class AnimationEventReceiver {
public:
    /// A handler that reads the event's arguments.
    using Handler = std::function<void(const AnimationEvent&)>;

    /// Calls `handler` for events named `name` (a second registration of a name replaces the first).
    void AddAnimationEvent(std::string name, Handler handler);
    /// Calls `fn` (no arguments) for events named `name`.
    void AddAnimationEvent(std::string name, std::function<void()> fn);
    /// Runs the handler registered for the event's name; false when this receiver has none.
    bool ReceiveAnimationEvent(const AnimationEvent& event);
    /// True when a handler is registered for `name`.
    bool HasAnimationEvent(std::string_view name) const;

protected:
    AnimationEventReceiver() = default;
    ~AnimationEventReceiver() = default;

private:
    std::vector<std::pair<std::string, Handler>> _handlers;
};

}  // namespace Engine
