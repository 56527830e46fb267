// Game clocks of one world: scaled game time, unscaled time, real time, the fixed step.
#pragma once

namespace Engine {

/// Clock values of the current frame. The world writes them; everything else reads them.
struct Time {
    /// Seconds of scaled game time this frame (the fixed step while inside FixedUpdate).
    float deltaTime = 0.0f;
    /// Seconds of unscaled time this frame.
    float unscaledDeltaTime = 0.0f;
    /// Length of one fixed (physics) step in game seconds.
    float fixedDeltaTime = 0.02f;
    /// Multiplier from real to game time; 0 freezes game time (and fixed steps), not real time.
    float timeScale = 1.0f;
    /// Largest frame time that is simulated; longer frames are clamped so catch-up stays bounded.
    float maximumDeltaTime = 1.0f / 3.0f;
    /// Most fixed steps run in one frame.
    int maxFixedStepsPerFrame = 8;
    /// Scaled game seconds since start.
    double time = 0.0;
    /// Unscaled seconds since start.
    double unscaledTime = 0.0;
    /// Game time at the last fixed step.
    double fixedTime = 0.0;
    /// Real seconds since start (the frame clock the platform feeds in).
    double realtimeSinceStartup = 0.0;
    /// Frames started so far.
    int frameCount = 0;
    /// True while fixed steps run.
    bool inFixedStep = false;
};

}  // namespace Engine
