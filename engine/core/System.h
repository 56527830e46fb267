// An engine service ticked by the world at fixed points of the frame (physics, tweens, audio, rendering).
#pragma once

namespace Engine {

class World;
struct Time;

/// A world-owned service. Override only the stages you need; lower Priority() runs first within a stage.
class System {
public:
    virtual ~System() = default;
    /// Ordering among systems inside each stage.
    virtual int Priority() const { return 0; }
    /// Start of the frame, before any component runs (input polling).
    virtual void BeginFrame(World&) {}
    /// One fixed step, right after the components' FixedUpdate (physics step and its callbacks).
    virtual void FixedStep(World&, float /*dt*/) {}
    /// After the components' Update (tweens and delayed calls).
    virtual void AfterUpdate(World&, const Time&) {}
    /// After the components' LateUpdate (camera rigs, layout).
    virtual void AfterLateUpdate(World&) {}
    /// Draws the frame.
    virtual void Render(World&) {}
    /// End of frame, after deferred destroys.
    virtual void EndOfFrame(World&) {}
};

}  // namespace Engine
