/*
 * Loads triangle meshes, keeps their bounds and normals, and copies them to OpenGL when they are
 * drawn. Find looks a reference up in a process-wide cache and builds a missing entry with
 * FromJson, which reads raw arrays itself or passes a named shape to MeshFactory. Apply marks
 * edited arrays as dirty, and VertexArray sends them to the GPU the next time it is called. GL
 * names count only within the context generation that made them, so both VertexArray and the
 * destructor compare generations first.
 */
#include "engine/render/Mesh.h"

#include <fstream>
#include <map>
#include <mutex>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/Shader.h"

namespace Engine {

// GL names are plain numbers that a newer context may have given to other objects, so names from
// an earlier generation are dropped without a delete call.
Mesh::~Mesh() {
    if (!HasGLContext() || _generation != GLContextGeneration()) return;
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_ibo) glDeleteBuffers(1, &_ibo);
}

void Mesh::Apply() {
    if (positions.empty()) {
        _bounds = {};
    } else {
        // Starts from the first vertex rather than zero, so a mesh far from the origin does not
        // get bounds stretched to include it.
        glm::vec3 lo = positions[0], hi = positions[0];
        for (const glm::vec3& p : positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        _bounds = Bounds::FromMinMax(lo, hi);
    }
    ++_version;
    _dirty = true;
}

// The cross product is left unnormalised while summing, so its length, twice the triangle's area,
// gives large triangles more weight at shared vertices. Triangles with an index out of range are
// skipped. Call Apply afterwards to get the result uploaded.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left-handed world, clockwise front faces seen from outside: this cross product points outwards.
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex used by no triangle, or whose face normals cancel out, gets straight up instead
        // of a division by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
}

// Appended indices are shifted by the old vertex count: with 4 vertices present, index 2 becomes
// 6. Bounds and the GPU copy stay as they were until Apply. `other` must be a different mesh,
// because the loops grow the arrays that they would be reading.
void Mesh::Append(const Mesh& other, glm::vec3 offset) {
    const uint32_t base = static_cast<uint32_t>(positions.size());
    const size_t before = positions.size();
    for (const glm::vec3& p : other.positions) positions.push_back(p + offset);
    auto pad = [&](auto& mine, const auto& theirs, auto fill) {
        if (mine.empty() && theirs.empty()) return;
        // Backfills the old vertices when only the other mesh has this attribute: 8 uncoloured
        // vertices plus 4 coloured ones give 8 whites, then the 4 colours.
        mine.resize(before, fill);
        if (theirs.empty()) mine.resize(positions.size(), fill);
        else mine.insert(mine.end(), theirs.begin(), theirs.end());
    };
    pad(normals, other.normals, glm::vec3(0, 1, 0));
    pad(uvs, other.uvs, glm::vec2(0.0f));
    pad(colors, other.colors, glm::vec4(1.0f));
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

GLuint Mesh::VertexArray() {
    if (_generation != GLContextGeneration()) {
        // The old names died with their context, so they are forgotten here and the block below
        // creates new ones and forces an upload.
        _vao = _vbo = _ibo = 0;
        _generation = GLContextGeneration();
    }
    if (!_vao) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ibo);
        _dirty = true;
    }
    // The vertex array must be bound before the upload, since it records the index buffer binding
    // and the attribute layout. It stays bound on return.
    glBindVertexArray(_vao);
    if (_dirty) {
        const size_t n = positions.size();
        std::vector<float> data;
        data.reserve(n * 12);
        for (size_t i = 0; i < n; ++i) {
            const glm::vec3 p = positions[i];
            const glm::vec3 nr = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
            const glm::vec2 uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
            const glm::vec4 c = i < colors.size() ? colors[i] : glm::vec4(1.0f);
            data.insert(data.end(), {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
        }
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        const GLsizei stride = 12 * sizeof(float);
        auto attrib = [&](GLuint slot, int count, int offset) {
            glEnableVertexAttribArray(slot);
            // Each attribute captures the buffer bound to GL_ARRAY_BUFFER at this moment, so
            // `_vbo` has to be bound by now. A vertex is 12 floats, 48 bytes, with the normal at
            // byte 12, the UV at 24 and the colour at 32.
            glVertexAttribPointer(slot, count, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(static_cast<uintptr_t>(offset * sizeof(float))));
        };
        attrib(kSlotPosition, 3, 0);
        attrib(kSlotNormal, 3, 3);
        attrib(kSlotUV, 2, 6);
        attrib(kSlotColor, 4, 8);
        _dirty = false;
    }
    return _vao;
}

std::shared_ptr<Mesh> Mesh::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        Log::Error("mesh: expected an object");
        return nullptr;
    }
    if (json.contains("shape")) return MeshFactory::FromShape(json);
    auto mesh = std::make_shared<Mesh>();
    auto floats = [&](const char* key) {
        std::vector<float> out;
        if (json.contains(key) && json[key].is_array())
            for (const auto& v : json[key]) out.push_back(v.get<float>());
        return out;
    };
    const std::vector<float> p = floats("positions"), n = floats("normals"), uv = floats("uvs"), c = floats("colors");
    for (size_t i = 0; i + 2 < p.size(); i += 3) mesh->positions.emplace_back(p[i], p[i + 1], p[i + 2]);
    const size_t count = mesh->positions.size();
    // An optional array whose length does not match the vertex count is left out without an error;
    // normals are then computed further down.
    if (n.size() == count * 3)
        for (size_t i = 0; i < count; ++i) mesh->normals.emplace_back(n[i * 3], n[i * 3 + 1], n[i * 3 + 2]);
    if (uv.size() == count * 2)
        for (size_t i = 0; i < count; ++i) mesh->uvs.emplace_back(uv[i * 2], uv[i * 2 + 1]);
    if (c.size() == count * 4)
        for (size_t i = 0; i < count; ++i) mesh->colors.emplace_back(c[i * 4], c[i * 4 + 1], c[i * 4 + 2], c[i * 4 + 3]);
    if (json.contains("indices"))
        for (const auto& v : json["indices"]) {
            const int64_t index = v.get<int64_t>();
            if (index < 0 || static_cast<size_t>(index) >= count) {
                Log::Error("mesh: index " + std::to_string(index) + " out of range");
                return nullptr;
            }
            mesh->indices.push_back(static_cast<uint32_t>(index));
        }
    if (count == 0 || mesh->indices.size() % 3 != 0) {
        Log::Error("mesh: needs positions and a multiple of three indices");
        return nullptr;
    }
    if (mesh->normals.empty()) mesh->RecalculateNormals();
    mesh->name = json.value("name", std::string("Mesh"));
    mesh->Apply();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Find(const nlohmann::json& reference) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Mesh>> cache;
    // The dumped text is the key. Object members are kept sorted, so their order in the source
    // does not matter, but 1 and 1.0 make different keys.
    const std::string key = reference.dump();
    {
        // The lock is not held while loading, so two threads may build the same mesh at once; the
        // later one then replaces the entry. Failures are not cached, and the next call tries
        // again.
        std::lock_guard lock(mutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    std::shared_ptr<Mesh> mesh;
    if (reference.is_string()) {
        const auto file = Paths::Asset(reference.get<std::string>());
        std::ifstream in(file);
        // With exceptions turned off, bad JSON comes back as a discarded value and an unopened
        // file as null; both are caught by the next check.
        nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        if (json.is_discarded() || json.is_null()) {
            Log::Error("mesh: cannot read " + file.string());
            return nullptr;
        }
        mesh = FromJson(json);
        if (mesh) mesh->name = reference.get<std::string>();
    } else {
        mesh = FromJson(reference);
    }
    if (!mesh) return nullptr;
    std::lock_guard lock(mutex);
    cache[key] = mesh;
    return mesh;
}

}  // namespace Engine
