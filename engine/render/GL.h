// The one place that includes the OpenGL ES 3.0 API, plus a debug-friendly error check.
#pragma once

#include <GLES3/gl3.h>

namespace Engine {

/// Logs (once per call site) and clears any pending GL errors; `what` names the operation.
void CheckGLError(const char* what);

/// True while a GL context made by the platform layer is current (the renderer exists).
bool HasGLContext();

/// Set by the platform layer when it makes or destroys its context.
void SetGLContextAvailable(bool available);

/// Changes whenever a new context is made. GPU objects remember the generation they were made in and are
/// remade when it differs, so assets outlive a lost or recreated context.
unsigned GLContextGeneration();

}  // namespace Engine
