/*
 * Collects quads into runs that share a texture, with indices local to each chunk.
 */
#include "engine/ui/UIMesh.h"

namespace Engine {

// Looks at the last chunk alone: textures A, B, A make three chunks, so the later A still draws
// over B.
UIChunk& UIMesh::ChunkFor(const std::shared_ptr<Texture>& texture) {
    if (chunks.empty() || chunks.back().texture != texture) chunks.push_back(UIChunk{texture, {}, {}});
    return chunks.back();
}

void UIMesh::AddQuad(const std::shared_ptr<Texture>& texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                     glm::vec2 uvMax, glm::vec4 color) {
    UIChunk& c = ChunkFor(texture);
    const uint32_t base = static_cast<uint32_t>(c.vertices.size());
    c.vertices.push_back({{min.x, min.y, 0}, color, {uvMin.x, uvMin.y}});
    c.vertices.push_back({{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}});
    c.vertices.push_back({{max.x, max.y, 0}, color, {uvMax.x, uvMax.y}});
    c.vertices.push_back({{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}});
    // Two triangles share the min-max diagonal; a chunk's second quad has base 4 and adds 4, 5, 6,
    // 4, 6, 7.
    c.indices.insert(c.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

size_t UIMesh::VertexCount() const {
    size_t n = 0;
    for (const UIChunk& c : chunks) n += c.vertices.size();
    return n;
}

}  // namespace Engine
