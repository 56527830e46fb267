/*
 * Owns an off-screen colour texture with an optional depth buffer and builds the GL objects
 * lazily, when the framebuffer, texture handle or pixels are first asked for. GL names count only
 * within the context generation they were made in, so creation and release compare the stored
 * generation with the current one first. A size change drops the objects and rebuilds them at once
 * if they existed.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depthBits) : _depthBits(depthBits) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    wrap = TextureWrap::Clamp;
    _name = "RenderTexture";
}

RenderTexture::~RenderTexture() { Release(); }

bool RenderTexture::Create() {
    // Names from an earlier context could match unrelated objects in the new one, so they are
    // zeroed, not deleted.
    if (_generation != GLContextGeneration()) {
        _framebuffer = _color = _depth = 0;
        _generation = GLContextGeneration();
    }
    if (_framebuffer) return true;
    _appliedFilter = _appliedWrap = -1;
    if (!HasGLContext()) {
        Log::Error("render texture: no GPU context");
        return false;
    }
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The caller's framebuffer is restored below, so lazy creation in the middle of a pass does
    // not redirect its drawing.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    if (_depthBits > 0) {
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        // Format and attachment point must agree: 24 bits gives packed depth and stencil, 16 gives
        // depth alone, and 0 skips the buffer.
        glRenderbufferStorage(GL_RENDERBUFFER, _depthBits > 16 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16, _width,
                              _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, _depthBits > 16 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                  GL_RENDERBUFFER, _depth);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("render texture: framebuffer incomplete (0x" + std::to_string(status) + ")");
        // Frees the partly built set and zeroes the names, so a later call tries again.
        Release();
        return false;
    }
    return true;
}

void RenderTexture::Release() {
    if (!HasGLContext() || _generation != GLContextGeneration()) {
        _framebuffer = _color = _depth = 0;
        return;
    }
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_color) glDeleteTextures(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    _framebuffer = _color = _depth = 0;
}

void RenderTexture::SetSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _width && height == _height) return;
    // Must be read before Release zeroes the names; the new size must be stored before Create
    // allocates from it.
    const bool wasCreated = IsCreated();
    Release();
    _width = width;
    _height = height;
    if (wasCreated) Create();
}

GLuint RenderTexture::Framebuffer() {
    if (!_framebuffer || _generation != GLContextGeneration()) Create();
    return _framebuffer;
}

GLuint RenderTexture::Handle() {
    if (!_framebuffer || _generation != GLContextGeneration()) Create();
    // The texture stays bound to the active unit on return.
    glBindTexture(GL_TEXTURE_2D, _color);
    ApplySampling(false);
    return _color;
}

std::vector<uint8_t> RenderTexture::ReadPixels() {
    if (!Framebuffer()) return {};
    // Four bytes per pixel, bottom row first: 2 by 3 pixels take 24 bytes. The cast widens the
    // product before it can overflow int.
    std::vector<uint8_t> pixels(static_cast<size_t>(_width) * _height * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return pixels;
}

}  // namespace Engine
