// Triangle meshes: vertex data on the CPU (so headless code can read it) and a GPU copy made on first draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/GL.h"

namespace Engine {

/// An indexed triangle list. Change the arrays, then call Apply() so bounds and the GPU copy follow.
class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Mesh from JSON: raw arrays {"positions": [x,y,z,...], "normals", "uvs", "colors", "indices"} or a
    /// procedural shape {"shape": "box"|"brick"|"cylinder"|"cone"|"pyramid"|"gable"|"sphere"|"plane"|
    /// "terrain"|"island", ...} (parameters in MeshFactory.h). nullptr (logged) when invalid.
    static std::shared_ptr<Mesh> FromJson(const nlohmann::json& json);
    /// Cached mesh for a scene reference: an asset path string ("meshes/cannon") or a shape object
    /// (identical shape objects share one mesh).
    static std::shared_ptr<Mesh> Find(const nlohmann::json& reference);

    std::string name = "Mesh";         ///< for logs
    std::vector<glm::vec3> positions;  ///< vertex positions
    std::vector<glm::vec3> normals;    ///< per-vertex normals (same count as positions, or empty)
    std::vector<glm::vec2> uvs;        ///< texture coordinates (same count, or empty)
    std::vector<glm::vec4> colors;     ///< vertex colours (same count, or empty = white)
    std::vector<uint32_t> indices;     ///< three per triangle

    /// Recomputes bounds and schedules a GPU upload; call after editing the arrays.
    void Apply();
    /// Smooth normals from the triangles.
    void RecalculateNormals();
    /// Bounds in mesh space (from the last Apply).
    const Bounds& GetBounds() const { return _bounds; }
    /// Changes on every Apply (renderers re-derive their world bounds).
    uint32_t Version() const { return _version; }
    /// Triangle count.
    size_t TriangleCount() const { return indices.size() / 3; }
    /// Appends another mesh's geometry, moved by `offset` (used to weld simple compound shapes).
    void Append(const Mesh& other, glm::vec3 offset = glm::vec3(0.0f));

    /// The vertex array object, uploading first when needed (needs a context). Per-instance slots are left
    /// for the renderer to point at its instance buffer.
    GLuint VertexArray();

private:
    Bounds _bounds;
    uint32_t _version = 0;
    GLuint _vao = 0;
    GLuint _vbo = 0;
    GLuint _ibo = 0;
    unsigned _generation = 0;
    bool _dirty = true;
};

}  // namespace Engine
