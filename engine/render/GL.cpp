#include "engine/render/GL.h"

#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {
bool g_contextAvailable = false;
}

void CheckGLError(const char* what) {
    for (GLenum err = glGetError(); err != GL_NO_ERROR; err = glGetError())
        Log::Error(std::string("GL error 0x") + std::to_string(err) + " in " + what);
}

bool HasGLContext() { return g_contextAvailable; }

void SetGLContextAvailable(bool available) { g_contextAvailable = available; }

}  // namespace Engine
