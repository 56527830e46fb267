// Offscreen colour target (with an optional depth buffer) that a camera can draw into and a material can sample.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// A framebuffer with an RGBA8 colour texture. GPU memory is taken on Create (or first use) and given back
/// on Release; the size can change while released.
class RenderTexture : public Texture {
public:
    /// Describes a target of `width`×`height` texels; `depthBits` 0 (none), 16 or 24.
    RenderTexture(int width, int height, int depthBits = 24);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    /// Allocates the GPU objects; false (logged) when the framebuffer is incomplete or there is no context.
    bool Create();
    /// Frees the GPU objects; the texture can be created again later.
    void Release();
    /// True while GPU objects exist.
    bool IsCreated() const { return _framebuffer != 0 && _generation == GLContextGeneration(); }
    /// Changes the size; a created target is recreated at the new size.
    void SetSize(int width, int height);
    /// Depth buffer bits (0 = none).
    int DepthBits() const { return _depthBits; }
    /// The framebuffer object, creating it when needed (0 if that fails).
    GLuint Framebuffer();
    /// Reads the colour texels back, rows bottom-up, RGBA8 (empty without a context).
    std::vector<uint8_t> ReadPixels();

    /// The GL texture, created or refreshed when needed.
    GLuint Handle() override;

private:
    int _depthBits;
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
    unsigned _generation = 0;
};

}  // namespace Engine
