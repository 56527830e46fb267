// Per-frame counters of the renderer, printed by --stats and read by benchmarks.
#pragma once

#include <string>

namespace Engine {

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;         ///< every glDraw* call, all passes
    int shadowDrawCalls = 0;   ///< of which in the shadow pass
    long long triangles = 0;   ///< triangles submitted, all passes
    int visibleRenderers = 0;  ///< renderers that passed culling in camera passes
    int cameras = 0;           ///< cameras drawn
    double cpuMilliseconds = 0.0;  ///< CPU time spent building and submitting the frame (GL calls included)
    double buildMilliseconds = 0.0;  ///< of which building draw lists: culling, sorting, batching, instance data

    /// One line for logs: "draws 12 (shadow 3), tris 12345, visible 230, cameras 1, cpu 1.20 ms".
    std::string ToString() const;
};

}  // namespace Engine
