// The renderer: draws every camera of a world through OpenGL ES 3.0 (shadow map, depth texture, opaque batches,
// skybox, sorted transparent and dynamic geometry). Exists only where a GL context does (not headless).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/render/GL.h"
#include "engine/render/RenderStats.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class MeshRenderer;
class DynamicRenderer;
class PropertySheet;
class Shader;
class Texture;
class World;
struct Bounds;

/// The world's render system. Create it after the platform made a GL context current.
class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// Runs after every other system of the frame.
    int Priority() const override { return 1000; }
    /// Draws all active cameras of `world` in order.
    void Render(World& world) override;
    /// Draws one camera (its target, clear, passes).
    void RenderCamera(World& world, Camera& camera);
    /// Counters of the last Render call.
    const RenderStats& Stats() const { return _stats; }
    /// Reads the screen (default framebuffer) back as RGBA8 rows bottom-up.
    std::vector<uint8_t> ReadScreen(int width, int height) const;
    /// Values every shader can read unless a material or block sets them (e.g. "_CameraDepthTexture").
    static PropertySheet& Globals();
    /// Raised at the end of each camera's pass with its target, viewport and depth buffer still bound
    /// (interface canvases of that camera draw here).
    static Event<World&, Camera&>& AfterCamera();

private:
    struct Item;
    struct Impl;
    std::unique_ptr<Impl> _impl;
    RenderStats _stats;
};

}  // namespace Engine
