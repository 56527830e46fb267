/*
 * Tracks whether a GL context exists and how many have been announced, and drains GL's error flags
 * into the log.
 */
#include "engine/render/GL.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {
bool g_contextAvailable = false;
unsigned g_generation = 0;
}

void CheckGLError(const char* what) {
    // glGetError returns and clears one flag per call, so it is repeated until none is left.
    for (GLenum err = glGetError(); err != GL_NO_ERROR; err = glGetError()) {
        char code[16];
        std::snprintf(code, sizeof(code), "0x%04X", err);
        Log::Error(std::string("GL error ") + code + " in " + what);
    }
}

bool HasGLContext() { return g_contextAvailable; }

void SetGLContextAvailable(bool available) {
    g_contextAvailable = available;
    // Losing a context keeps the number; the first one announced gets generation 1.
    if (available) ++g_generation;
}

unsigned GLContextGeneration() { return g_generation; }

}  // namespace Engine
