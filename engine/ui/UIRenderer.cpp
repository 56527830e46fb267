/*
 * Turns a canvas into a few OpenGL draw calls. Draw gathers the visible elements, bakes their
 * quads into world-space vertices on the CPU and merges neighbours with equal state into batches.
 * It then uploads both streams and replays the batches in order, with masks applied as scissor
 * rectangles. The vertex, index and batch vectors are members refilled on each call.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {
// 3 + 4 + 2 floats. The attribute offsets in EnsureBuffers and the values pushed in Draw must keep
// this same layout.
constexpr int kFloats = 9;  // position, colour, uv
}

UIRenderer::~UIRenderer() {
    // Object names belong to the context that made them. After a context change the old numbers
    // may name other objects, so they must not be deleted.
    if (_vao && HasGLContext() && _generation == GLContextGeneration()) {
        glDeleteVertexArrays(1, &_vao);
        glDeleteBuffers(1, &_vbo);
        glDeleteBuffers(1, &_ibo);
    }
}

void UIRenderer::EnsureBuffers() {
    // A new context generation makes the old names meaningless, so everything is created again.
    // The vertex array remembers the attribute layout, which is why it is set up once per context.
    if (_vao && _generation == GLContextGeneration()) return;
    _generation = GLContextGeneration();
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    const GLsizei stride = kFloats * sizeof(float);
    glEnableVertexAttribArray(kSlotPosition);
    glVertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    glEnableVertexAttribArray(kSlotColor);
    glVertexAttribPointer(kSlotColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kSlotUV);
    glVertexAttribPointer(kSlotUV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(7 * sizeof(float)));
    glBindVertexArray(0);
}

void UIRenderer::Draw(Canvas& root, const Camera* camera, glm::vec4 viewport, bool depthTest) {
    _stats = {};
    std::vector<UIDrawItem> items;
    std::vector<RectTransform*> clips;
    UISystem::CollectDrawItems(root, items, clips);
    const float ppu = root.PixelsPerUnit();

    _vertices.clear();
    _indices.clear();
    _batches.clear();
    for (const UIDrawItem& item : items) {
        Graphic& g = *item.graphic;
        ++_stats.elements;
        // Fully transparent elements count as visited but emit no geometry.
        if (item.alpha <= 0.0f || g.DrawColor().a <= 0.0f) continue;
        _mesh.Clear();
        RectTransform& rt = g.GetRectTransform();
        g.PopulateMesh(_mesh, rt.GetRect(), ppu);
        if (_mesh.chunks.empty()) continue;
        const glm::mat4& m = g.GetTransform().GetLocalToWorldMatrix();
        Material* material = g.GetMaterial().get();
        for (const UIChunk& c : _mesh.chunks) {
            if (c.indices.empty()) continue;
            // Compares with the last batch alone, since merging with an earlier one would change
            // the draw order.
            if (_batches.empty() || _batches.back().material != material || _batches.back().texture != c.texture ||
                _batches.back().clip != item.clip)
                _batches.push_back({material, c.texture, item.clip, static_cast<uint32_t>(_indices.size()), 0});
            // Chunk indices start at 0, so they are shifted by the vertices already stored: 72
            // floats are 8 vertices, and local index 2 becomes 10.
            const uint32_t base = static_cast<uint32_t>(_vertices.size() / kFloats);
            for (const UIVertex& v : c.vertices) {
                // Baking the transform here lets elements with different matrices share a draw
                // call; the model matrix given to the shader is therefore identity.
                const glm::vec4 p = m * glm::vec4(v.position, 1.0f);
                _vertices.insert(_vertices.end(), {p.x, p.y, p.z, v.color.r, v.color.g, v.color.b, v.color.a * item.alpha,
                                                   v.uv.x, v.uv.y});
            }
            for (uint32_t i : c.indices) _indices.push_back(base + i);
            _batches.back().count += static_cast<uint32_t>(c.indices.size());
        }
    }
    if (_batches.empty()) return;

    // Clip rectangles on the target, in pixels.
    std::vector<glm::ivec4> scissors;
    // One rectangle per clip, in the same order, because batches refer to them by index.
    for (RectTransform* clip : clips) {
        glm::vec3 corners[4];
        clip->GetWorldCorners(corners);
        // Scissoring is axis-aligned, so a rotated mask clips to the bounding box of its projected
        // corners.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& c : corners) {
            const glm::vec2 s = RectTransformUtility::WorldToScreenPoint(camera, c);
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        lo = glm::max(lo, glm::vec2(viewport.x, viewport.y));
        hi = glm::min(hi, glm::vec2(viewport.x + viewport.z, viewport.y + viewport.w));
        // Rounds outward to keep partly covered pixels: 10.3 to 20.2 becomes 10 to 21, a width of
        // 11. A mask outside the viewport would give a negative size, which glScissor rejects,
        // hence the clamp to 0.
        const glm::ivec2 a(std::floor(lo.x), std::floor(lo.y)), b(std::ceil(hi.x), std::ceil(hi.y));
        scissors.emplace_back(a.x, a.y, std::max(0, b.x - a.x), std::max(0, b.y - a.y));
    }

    EnsureBuffers();
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)), _indices.data(),
                 GL_STREAM_DRAW);
    // Constant per-instance inputs of the shared shaders: identity model, white instance colour.
    glVertexAttrib4f(kSlotModel + 0, 1, 0, 0, 0);
    // A matrix attribute takes four consecutive slots, one per column. These constant values are
    // context state, not part of the vertex array, so they are set on each draw.
    glVertexAttrib4f(kSlotModel + 1, 0, 1, 0, 0);
    glVertexAttrib4f(kSlotModel + 2, 0, 0, 1, 0);
    glVertexAttrib4f(kSlotModel + 3, 0, 0, 0, 1);
    glVertexAttrib4f(kSlotInstColor, 1, 1, 1, 1);
    glVertexAttrib4f(kSlotInstParams, 0, 0, 0, 0);
    glVertexAttrib3f(kSlotNormal, 0, 0, -1);

    glm::mat4 viewProj;
    if (camera) {
        viewProj = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    } else {
        // Without a camera one unit is one pixel, with y pointing up from the bottom of the
        // viewport.
        viewProj = glm::ortho(viewport.x, viewport.x + viewport.z, viewport.y, viewport.y + viewport.w, -10000.0f, 10000.0f);
        glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.z),
                   static_cast<GLsizei>(viewport.w));
    }
    glDisable(GL_CULL_FACE);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Elements may be tested against the scene's depth but write none, so blended quads do not
    // block what is drawn later.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);

    static std::shared_ptr<Texture> white = Texture2D::Find("builtin:white");
    const int colorId = Material::ColorID();
    const int mainTexId = Material::MainTexID();
    for (const Batch& b : _batches) {
        Material& mat = *b.material;
        Shader* shader = mat.GetShader().get();
        if (!shader || !shader->Ready()) continue;
        if (b.clip >= 0) {
            const glm::ivec4 r = scissors[static_cast<size_t>(b.clip)];
            // An empty mask leaves nothing to show, so the batch is skipped.
            if (r.z <= 0 || r.w <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(r.x, r.y, r.z, r.w);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glUseProgram(shader->Program());
        shader->uploadedStamp = 0;  // the renderer's cached globals no longer hold for this program
        if (GLint l = shader->BuiltinLocation(Builtin::ViewProj); l >= 0)
            glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(viewProj));
        switch (mat.blend) {
            case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
            case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
            // Alpha has its own factors so that coverage adds up in the target: 0.5 over an empty
            // pixel stores 0.5, where the colour factors would store 0.25.
            default: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        }
        for (const Shader::Uniform& u : shader->Uniforms()) {
            const PropertyValue* v = mat.Find(u.property);
            if (u.unit >= 0) {
                // The chunk's texture feeds the main texture slot only; after that come the
                // material's own texture and finally white.
                std::shared_ptr<Texture> tex = u.property == mainTexId ? b.texture : nullptr;
                if (!tex && v && v->texture) tex = v->texture;
                if (!tex) tex = white;
                glActiveTexture(GL_TEXTURE0 + u.unit);
                glBindTexture(GL_TEXTURE_2D, tex->Handle());
                continue;
            }
            // Properties the material lacks default to zero, except the main colour, which is
            // white, and _ST values, which get scale 1 and offset 0.
            glm::vec4 value = v ? v->value : glm::vec4(0.0f);
            if (!v && u.property == colorId) value = glm::vec4(1.0f);
            if (!v && PropertySheet::IDToName(u.property).ends_with("_ST")) value = glm::vec4(1, 1, 0, 0);
            u.Set(value);
        }
        glActiveTexture(GL_TEXTURE0);
        // The offset is in bytes: a batch starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(b.first) * sizeof(uint32_t)));
        ++_stats.drawCalls;
    }
    // Counts all uploaded vertices, including those of batches skipped above.
    _stats.vertices = static_cast<int>(_vertices.size() / kFloats);
    glDisable(GL_SCISSOR_TEST);
    // Depth writes must be back on before the next depth clear, because glClear obeys the depth
    // mask.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    CheckGLError("interface pass");
}

}  // namespace Engine
