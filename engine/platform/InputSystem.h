// Applies queued input at the start of each frame, before any component reads it.
#pragma once

#include "engine/core/System.h"

namespace Engine {

/// World system that advances Input once per frame.
class InputSystem : public System {
public:
    /// First of all systems.
    int Priority() const override { return -1000; }
    /// Applies the events queued since the last frame.
    void BeginFrame(World&) override;
};

}  // namespace Engine
