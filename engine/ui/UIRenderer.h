// Draws a canvas's elements through OpenGL ES 3: one stream of vertices per canvas, batched by material,
// texture and clip rectangle, in hierarchy order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/GL.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class Camera;
class Canvas;
class Material;
class Texture;

/// Counters of the last canvas drawn.
struct UIRenderStats {
    int drawCalls = 0;  ///< batches submitted
    int vertices = 0;   ///< vertices submitted
    int elements = 0;   ///< elements visited
};

/// GL side of the interface. Made lazily by UISystem when a context exists.
class UIRenderer {
public:
    /// Creates it (GL objects come with the first draw).
    UIRenderer() = default;
    /// Releases its GL objects while their context lives.
    ~UIRenderer();
    /// Not copyable.
    UIRenderer(const UIRenderer&) = delete;
    /// Not copyable.
    UIRenderer& operator=(const UIRenderer&) = delete;

    /// Draws `root` into the bound target; `camera` null draws in screen pixels over `viewport`.
    void Draw(Canvas& root, const Camera* camera, glm::vec4 viewport, bool depthTest);
    /// Counters of the last Draw.
    const UIRenderStats& Stats() const { return _stats; }

private:
    struct Batch {
        Material* material;
        std::shared_ptr<Texture> texture;
        int clip;
        uint32_t first;
        uint32_t count;
    };
    void EnsureBuffers();
    GLuint _vao = 0, _vbo = 0, _ibo = 0;
    unsigned _generation = 0;
    std::vector<float> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    UIMesh _mesh;
    UIRenderStats _stats;
};

}  // namespace Engine
