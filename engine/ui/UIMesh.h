// Geometry an interface element emits: textured quads in its local space, grouped by texture.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

class Texture;

/// One vertex of interface geometry.
struct UIVertex {
    glm::vec3 position;  ///< element-local position
    glm::vec4 color;     ///< straight-alpha colour
    glm::vec2 uv;        ///< texture coordinate
};

/// Triangles sharing one texture.
struct UIChunk {
    std::shared_ptr<Texture> texture;  ///< null: plain white
    std::vector<UIVertex> vertices;    ///< vertices
    std::vector<uint32_t> indices;     ///< three per triangle
};

/// What an element draws, in draw order of its chunks.
struct UIMesh {
    std::vector<UIChunk> chunks;  ///< chunks in order

    /// The chunk for `texture`: the last one when it matches, else a new one (so draw order is kept).
    UIChunk& ChunkFor(const std::shared_ptr<Texture>& texture);
    /// Adds an axis-aligned quad.
    void AddQuad(const std::shared_ptr<Texture>& texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                 glm::vec4 color);
    /// Removes everything.
    void Clear() { chunks.clear(); }
    /// Total vertices.
    size_t VertexCount() const;
};

}  // namespace Engine
