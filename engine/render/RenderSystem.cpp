/*
 * Draws a world through its cameras with OpenGL. RenderCamera sets the pass values, fills a shadow
 * map if needed, culls and sorts renderers into one item list, optionally draws scene depth, then
 * draws opaque items, sky and transparent items. Mesh transforms go into one instance array in
 * item order, so neighbouring items with equal mesh and material can share an instanced call. Impl
 * caches GL state and holds a stamp: code that changes GL state directly must reset the cache, and
 * new pass values need a new stamp before a program is used.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

std::string RenderStats::ToString() const {
    char buf[192];
    // The bounded print cuts a line that would not fit the buffer instead of overrunning it.
    std::snprintf(buf, sizeof(buf), "draws %d (shadow %d), tris %lld, visible %d, cameras %d, cpu %.2f ms (lists %.2f ms)",
                  drawCalls, shadowDrawCalls, triangles, visibleRenderers, cameras, cpuMilliseconds, buildMilliseconds);
    return buf;
}

// One sheet for the process, created on first use. ApplyProperties looks here last, after the
// renderer's block and the material.
PropertySheet& RenderSystem::Globals() {
    static PropertySheet globals;
    return globals;
}

// Raised at the end of a camera's pass, while that camera's framebuffer is still bound, so
// handlers can draw on top of the picture.
Event<World&, Camera&>& RenderSystem::AfterCamera() {
    static Event<World&, Camera&> event;
    return event;
}

namespace {

constexpr int kInstanceFloats = 24;  // mat4 model, vec4 colour, vec4 params
// 24 floats of 4 bytes make 96 bytes per instance. PushInstance must write exactly this many
// floats, in the order PointInstances describes.
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);
// The constructor's attribute offsets (0, 3 and 7 floats) and the order in DrawDynamic both follow
// this layout.
constexpr int kDynamicFloats = 9;    // position, colour, uv

// A point p is on the inner side when dot(n, p) + d is zero or more.
struct Plane {
    glm::vec3 n;
    float d;
};

// Frustum planes of a GL clip-space matrix (Gribb & Hartmann), pointing inwards.
void ExtractPlanes(const glm::mat4& m, Plane out[6]) {
    // glm indexes by column first, so these four vectors gather the matrix rows.
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A visible point satisfies -w <= x, y, z <= w in clip space. Each bound becomes one plane: x
    // >= -w, for example, is row 3 plus row 0.
    const glm::vec4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        // Unit normals turn the plane equation into a true distance, which Visible compares with
        // the box's reach in world units.
        const float len = glm::length(glm::vec3(p[i]));
        out[i] = {glm::vec3(p[i]) / len, p[i].w / len};
    }
}

// Queue in the top 16 bits (shared with opaque keys), then farthest first.
uint64_t TransparentKey(int queue, float distance) {
    // Distances are kept in 1/64 unit steps and subtracted from the maximum, so far items get
    // smaller keys. Distance 10 gives 640 and distance 2 gives 128, so the one at 10 sorts first.
    // Anything behind the camera counts as 0.
    const uint32_t d = static_cast<uint32_t>(std::clamp(distance * 64.0f, 0.0f, 4.0e9f));
    return (static_cast<uint64_t>(std::clamp(queue, 0, 0xFFFF)) << 48) | (0xFFFFFFFFu - d);
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Projects the box's half-extents onto each plane normal and rejects the box when it lies wholly
// outside one plane. For normal (1,0,0) and d = 5, a box at x = -6 with half-width 2 gives -1, not
// below -2, and stays; at x = -8 it gives -3 and goes. A box near a frustum corner may pass
// without being visible, which costs a draw but loses nothing.
bool Visible(const Plane planes[6], const Bounds& b) {
    for (int i = 0; i < 6; ++i) {
        const float r = glm::dot(glm::abs(planes[i].n), b.extents);
        if (glm::dot(planes[i].n, b.center) + planes[i].d < -r) return false;
    }
    return true;
}

// A raw GL texture (shadow map, camera depth) exposed to materials as a Texture.
class RawTexture : public Texture {
public:
    // Owned by the DepthTarget that holds this texture, which creates and deletes the GL object.
    GLuint id = 0;
    void SetSize(int w, int h) { _width = w; _height = h; }
    // Binds to whichever texture unit is active, so callers select the unit first, as
    // ApplyProperties does.
    GLuint Handle() override {
        glBindTexture(GL_TEXTURE_2D, id);
        return id;
    }
};

// A depth-only framebuffer (shadow map or camera depth texture).
struct DepthTarget {
    GLuint framebuffer = 0;
    // The object outlives a resize: Ensure puts the new GL id into the same RawTexture, so holders
    // of the pointer see the new texture.
    std::shared_ptr<RawTexture> texture = std::make_shared<RawTexture>();
    int width = 0, height = 0;
    bool compare = false;

    // Creates the target, or recreates it when the size changes. `shadowCompare` is not part of
    // the test for reuse, so one target must keep to one mode. Creation leaves this framebuffer
    // and texture bound, and callers must bind what they need afterwards.
    void Ensure(int w, int h, bool shadowCompare) {
        if (framebuffer && w == width && h == height) return;
        Destroy();
        width = w;
        height = h;
        compare = shadowCompare;
        glGenTextures(1, &texture->id);
        glBindTexture(GL_TEXTURE_2D, texture->id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        // With comparison on, linear filtering blends the results of neighbouring depth tests and
        // softens shadow edges. Plain depth is read unblended, since a mix of two depths belongs
        // to neither surface.
        const GLint filter = compare ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (compare) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            // A lookup passes where the reference depth is no farther than the stored one, meaning
            // nothing nearer to the light covers the point.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        }
        texture->SetSize(w, h);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture->id, 0);
        const GLenum none = GL_NONE;
        // There is no colour attachment, so drawing and reading colour are both switched off for
        // this framebuffer.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("renderer: depth target incomplete");
    }
    // Zeroing the ids makes a second call harmless and tells Ensure to build again. It needs a
    // current GL context.
    void Destroy() {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (texture->id) glDeleteTextures(1, &texture->id);
        framebuffer = 0;
        texture->id = 0;
    }
};

}  // namespace

// One entry of a pass's draw list, with either `renderer` or `dynamic` set. The pointers are
// borrowed, so the components, meshes and materials must stay alive until the pass ends.
struct RenderSystem::Item {
    uint64_t key;              // opaque: shader/material/mesh grouping; transparent: distance order
    float distance;
    Material* material;
    Mesh* mesh;                // null for dynamic renderers
    MeshRenderer* renderer;
    DynamicRenderer* dynamic;
    bool instanceable;
};

struct RenderSystem::Impl {
    GLuint instanceBuffer = 0;
    GLuint dynamicVao = 0, dynamicVbo = 0, dynamicIbo = 0;
    GLuint skyVao = 0, skyVbo = 0;
    DepthTarget shadowMap;
    DepthTarget noShadow;  // 1x1 depth texture bound when a camera has no shadows, so the sampler stays valid
    DepthTarget cameraDepth;
    std::shared_ptr<Shader> depthShader;
    std::vector<Item> items;
    // Holds one 96-byte record per mesh item in sorted item order; dynamic items have none.
    // Drawing depends on that order to find an item's matrix.
    std::vector<float> instanceData;
    DynamicGeometry dynamicGeometry;
    std::vector<float> dynamicData;
    // Scratch sheet for a dynamic renderer's own texture, refilled before the draw that uses it.
    PropertySheet overrides;
    // Raised at the start of a pass. A shader whose `uploadedStamp` differs still holds the values
    // of an earlier pass.
    uint64_t stamp = 0;

    // Per-pass uniform values.
    glm::mat4 viewProj{1}, view{1}, proj{1}, invViewProj{1}, shadowMatrix{1};
    glm::vec3 cameraPos{0};
    glm::vec4 lightDir{0, 1, 0, 0}, lightColor{0}, ambient{0}, shadow{0}, time{0}, screen{0}, fog{0}, fogParams{0},
        zbuffer{0};

    // Cached GL state.
    GLuint program = ~0u;
    // -1 means unknown, so the first SetState after a reset issues the GL calls whatever the state
    // was.
    int blend = -1, zWrite = -1, zTest = -1, cull = -1;
    const Material* boundMaterial = nullptr;

    RenderStats* stats = nullptr;

    // Call this after touching GL state directly, or SetState and UseProgram will skip calls they
    // wrongly believe are already in effect.
    void ResetStateCache() {
        program = ~0u;
        blend = zWrite = zTest = cull = -1;
        boundMaterial = nullptr;
    }

    // Issues GL calls just for what differs from the cached state. Depth-only passes override the
    // material with no blending and with depth test and writes on, but keep its cull mode so the
    // same faces are drawn.
    void SetState(const Material& m, bool depthOnly) {
        const int b = depthOnly ? 0 : static_cast<int>(m.blend);
        if (b != blend) {
            blend = b;
            switch (static_cast<BlendMode>(b)) {
                case BlendMode::Opaque: glDisable(GL_BLEND); break;
                case BlendMode::Alpha:
                    glEnable(GL_BLEND);
                    // Alpha has its own factors so that the target's coverage adds up properly:
                    // 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode::Premultiplied: glEnable(GL_BLEND); glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
                case BlendMode::Additive: glEnable(GL_BLEND); glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
                case BlendMode::Multiply: glEnable(GL_BLEND); glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
            }
        }
        const int zw = depthOnly ? 1 : m.zWrite;
        // The assignment inside the condition updates the cache in the same step as the GL state.
        if (zw != zWrite) glDepthMask((zWrite = zw) ? GL_TRUE : GL_FALSE);
        const int zt = depthOnly ? 1 : m.zTest;
        if (zt != zTest) {
            zTest = zt;
            if (zt) glEnable(GL_DEPTH_TEST);
            else glDisable(GL_DEPTH_TEST);
        }
        const int c = static_cast<int>(m.cull);
        if (c != cull) {
            cull = c;
            if (m.cull == CullMode::Off) glDisable(GL_CULL_FACE);
            else {
                glEnable(GL_CULL_FACE);
                glCullFace(m.cull == CullMode::Back ? GL_BACK : GL_FRONT);
            }
        }
    }

    // Binds the shader's program and, once per stamp, uploads the pass values. Returns false while
    // the shader is not ready, and callers then skip the draw.
    bool UseProgram(Shader& shader) {
        if (!shader.Ready()) return false;
        if (shader.Program() != program) {
            program = shader.Program();
            glUseProgram(program);
            // Uniform values belong to a program, so the material applied to the previous one says
            // nothing about this one.
            boundMaterial = nullptr;
        }
        if (shader.uploadedStamp != stamp) {
            shader.uploadedStamp = stamp;
            auto mat = [&](Builtin b, const glm::mat4& m) {
                // A negative location means the program has no such uniform, and the upload is
                // skipped.
                if (GLint l = shader.BuiltinLocation(b); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
            };
            auto vec = [&](Builtin b, const glm::vec4& v) {
                if (GLint l = shader.BuiltinLocation(b); l >= 0) glUniform4fv(l, 1, glm::value_ptr(v));
            };
            mat(Builtin::ViewProj, viewProj);
            mat(Builtin::View, view);
            mat(Builtin::Proj, proj);
            mat(Builtin::InvViewProj, invViewProj);
            mat(Builtin::ShadowMatrix, shadowMatrix);
            if (GLint l = shader.BuiltinLocation(Builtin::CameraPos); l >= 0) glUniform3fv(l, 1, glm::value_ptr(cameraPos));
            vec(Builtin::LightDir, lightDir);
            vec(Builtin::LightColor, lightColor);
            vec(Builtin::Ambient, ambient);
            vec(Builtin::Shadow, shadow);
            vec(Builtin::Time, time);
            vec(Builtin::Screen, screen);
            vec(Builtin::Fog, fog);
            vec(Builtin::FogParams, fogParams);
            vec(Builtin::ZBuffer, zbuffer);
        }
        return true;
    }

    // Looked up once and then kept for the life of the process; it fills texture units for which
    // no texture is set.
    static std::shared_ptr<Texture> DefaultTexture() {
        static std::shared_ptr<Texture> white = Texture2D::Find("builtin:white");
        return white;
    }

    // Uploads the material's properties (with `block` on top) to the bound program.
    void ApplyProperties(Shader& shader, const Material& m, const PropertySheet* block) {
        // The same material without a block is already in the program's uniforms, so runs of draws
        // with one material upload it once.
        if (!block && boundMaterial == &m) return;
        // After a block the program holds mixed values, so no material may count as bound, or the
        // next plain draw would inherit the overrides.
        boundMaterial = block ? nullptr : &m;
        const PropertySheet& globals = Globals();
        for (const Shader::Uniform& u : shader.Uniforms()) {
            // The first sheet that has the property wins: block, then material, then globals.
            const PropertyValue* v = block ? block->Find(u.property) : nullptr;
            if (!v) v = m.Find(u.property);
            if (!v) v = globals.Find(u.property);
            if (u.unit >= 0) {
                // An entry holding nullptr still ends the search, so a block can hide the
                // material's texture and get the default one.
                std::shared_ptr<Texture> tex = v && v->texture ? v->texture : nullptr;
                glActiveTexture(GL_TEXTURE0 + u.unit);
                if (tex) tex->Handle();
                else DefaultTexture()->Handle();
                continue;
            }
            glm::vec4 value = v ? v->value : glm::vec4(0.0f);
            // An unset property with this suffix gets (1, 1, 0, 0) where others get zeros; a zero
            // scale would collapse the texture coordinates to one point.
            if (!v && PropertySheet::IDToName(u.property).ends_with("_ST")) value = glm::vec4(1, 1, 0, 0);
            u.Set(value);
        }
        // Leaves unit 0 active, so later texture binds do not land on a unit chosen here.
        glActiveTexture(GL_TEXTURE0);
    }

    void PointInstances(size_t first) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // The draw call used here takes no first instance, so the start is moved into the
        // attribute pointers. For first = 3 the base is 288 bytes, and the colour (c = 4) then
        // starts at 288 + 64 = 352.
        const uintptr_t base = first * kInstanceStride;
        for (int c = 0; c < 6; ++c) {
            const GLuint slot = kSlotModel + c;
            glEnableVertexAttribArray(slot);
            glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                                  reinterpret_cast<const void*>(base + c * 4 * sizeof(float)));
            // A divisor of 1 advances the attribute once per instance instead of once per vertex.
            glVertexAttribDivisor(slot, 1);
        }
    }

    void Draw(Mesh& mesh, size_t first, size_t count) {
        // Attribute pointers are recorded in the bound vertex array, so the mesh's own comes
        // before PointInstances.
        mesh.VertexArray();
        PointInstances(first);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
        ++stats->drawCalls;
        stats->triangles += static_cast<long long>(mesh.TriangleCount()) * static_cast<long long>(count);
    }

    // Appends one record: 16 matrix floats, 4 for colour, then frame, shadow flag and two zeros.
    // Colour and frame come from the block when set there and otherwise from the material, which
    // lets renderers with different values share a draw.
    void PushInstance(const MeshRenderer& r, const Material& m) {
        const glm::mat4& model = r.LocalToWorld();
        const float* p = glm::value_ptr(model);
        instanceData.insert(instanceData.end(), p, p + 16);
        const PropertySheet& block = r.PropertyBlock();
        const glm::vec4 color = block.GetColor(Material::ColorID(), m.GetColor(Material::ColorID()));
        const float frame = block.GetFloat(Material::FrameID(), m.GetFloat(Material::FrameID()));
        instanceData.insert(instanceData.end(), {color.r, color.g, color.b, color.a, frame,
                                                 r.receiveShadows ? 1.0f : 0.0f, 0.0f, 0.0f});
    }

    void UploadInstances() {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // Allocating without data first gives the buffer fresh storage, so the driver need not
        // wait for earlier draws that still read the old contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)),
                        instanceData.data());
    }

    void DrawDynamic(const DynamicGeometry& g, Material& m) {
        if (g.indices.empty()) return;
        // Clearing keeps the vector's capacity, so steady frames do not allocate again.
        dynamicData.clear();
        dynamicData.reserve(g.vertices.size() * kDynamicFloats);
        for (const DynamicVertex& v : g.vertices)
            dynamicData.insert(dynamicData.end(), {v.position.x, v.position.y, v.position.z, v.color.r, v.color.g,
                                                   v.color.b, v.color.a, v.uv.x, v.uv.y});
        glBindVertexArray(dynamicVao);
        glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamicData.size() * sizeof(float)), dynamicData.data(),
                     GL_STREAM_DRAW);
        // The index buffer binding is stored in the vertex array, so `dynamicVao` must be bound
        // before this line.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)),
                     g.indices.data(), GL_STREAM_DRAW);
        // Disabled instance slots read these constants: identity model, the material colour, no shadows.
        glVertexAttrib4f(kSlotModel + 0, 1, 0, 0, 0);
        glVertexAttrib4f(kSlotModel + 1, 0, 1, 0, 0);
        glVertexAttrib4f(kSlotModel + 2, 0, 0, 1, 0);
        glVertexAttrib4f(kSlotModel + 3, 0, 0, 0, 1);
        const glm::vec4 c = m.GetColor(Material::ColorID());
        glVertexAttrib4f(kSlotInstColor, c.r, c.g, c.b, c.a);
        glVertexAttrib4f(kSlotInstParams, m.GetFloat(Material::FrameID()), 0, 0, 0);
        // Dynamic vertices carry no normal, so shaders that read one get straight up.
        glVertexAttrib3f(kSlotNormal, 0, 1, 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.indices.size()), GL_UNSIGNED_INT, nullptr);
        ++stats->drawCalls;
        stats->triangles += static_cast<long long>(g.indices.size() / 3);
    }
};

// Creates the GL objects shared by the cameras and records the vertex layouts, so it needs a
// current GL context. Depth targets are left to Ensure, which makes them at first use.
RenderSystem::RenderSystem() : _impl(std::make_unique<Impl>()) {
    Impl& d = *_impl;
    glGenBuffers(1, &d.instanceBuffer);
    glGenVertexArrays(1, &d.dynamicVao);
    glGenBuffers(1, &d.dynamicVbo);
    glGenBuffers(1, &d.dynamicIbo);
    glBindVertexArray(d.dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.dynamicVbo);
    const GLsizei stride = kDynamicFloats * sizeof(float);
    glEnableVertexAttribArray(kSlotPosition);
    glVertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(kSlotColor);
    glVertexAttribPointer(kSlotColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kSlotUV);
    glVertexAttribPointer(kSlotUV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(7 * sizeof(float)));
    // Full-screen triangle for the skybox.
    const float sky[] = {-1, -1, 0, 3, -1, 0, -1, 3, 0};
    glGenVertexArrays(1, &d.skyVao);
    glGenBuffers(1, &d.skyVbo);
    glBindVertexArray(d.skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.skyVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(sky), sky, GL_STATIC_DRAW);
    glEnableVertexAttribArray(kSlotPosition);
    glVertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    d.depthShader = Shader::Find("depth");
    glFrontFace(GL_CW);  // our triangles are clockwise seen from outside (left-handed content)
    CheckGLError("renderer set-up");
}

RenderSystem::~RenderSystem() {
    // Without a context the GL objects cannot be deleted by calls, so the destructor leaves at
    // once.
    if (!HasGLContext()) return;
    Impl& d = *_impl;
    glDeleteBuffers(1, &d.instanceBuffer);
    glDeleteVertexArrays(1, &d.dynamicVao);
    glDeleteBuffers(1, &d.dynamicVbo);
    glDeleteBuffers(1, &d.dynamicIbo);
    glDeleteVertexArrays(1, &d.skyVao);
    glDeleteBuffers(1, &d.skyVbo);
    d.shadowMap.Destroy();
    d.noShadow.Destroy();
    d.cameraDepth.Destroy();
}

void RenderSystem::Render(World& world) {
    if (!HasGLContext()) return;  // the window went away before the world stopped ticking
    const auto start = std::chrono::steady_clock::now();
    // Counters start at zero here and are summed over the cameras drawn below.
    _stats = RenderStats{};
    _impl->stats = &_stats;
    for (Camera* camera : Camera::AllCameras(world)) RenderCamera(world, *camera);
    // Unbinds the last camera's render target, so code that follows draws to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    _stats.cpuMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Draws one camera from start to finish. The order matters: shadow and depth passes reuse the item
// and instance arrays that the colour pass needs, so the visible list is built after the shadow
// map is done.
void RenderSystem::RenderCamera(World& world, Camera& camera) {
    Impl& d = *_impl;
    // Covers a call made before Render has set the pointer; the counters then simply add up.
    if (!d.stats) d.stats = &_stats;
    ++_stats.cameras;
    const CameraMath math = camera.Math();
    d.view = math.ViewMatrix();
    d.proj = math.projection.ProjectionMatrix();
    d.viewProj = d.proj * d.view;
    d.invViewProj = glm::inverse(d.viewProj);
    d.cameraPos = glm::vec3(math.cameraToWorld[3]);
    const glm::vec3 forward = glm::normalize(glm::vec3(math.cameraToWorld[2]));
    const Time& t = world.GetTime();
    const float seconds = static_cast<float>(t.time);
    // The same clock at several speeds for shaders: at 10 seconds the value is (0.5, 10, 20, 30).
    d.time = {seconds / 20.0f, seconds, seconds * 2.0f, seconds * 3.0f};
    const glm::vec4 pixelRect = math.pixelRect;
    // Size and its inverse let shaders turn pixels into 0..1 positions without dividing: 800 by
    // 600 gives (800, 600, 0.00125, 0.00167).
    d.screen = {pixelRect.z, pixelRect.w, 1.0f / pixelRect.z, 1.0f / pixelRect.w};
    d.ambient = RenderSettings::ambientLight;
    d.fog = RenderSettings::fogColor;
    d.fogParams = {RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fog ? 1.0f : 0.0f, 0};
    d.zbuffer = {camera.nearClipPlane, camera.farClipPlane, camera.orthographic ? 1.0f : 0.0f, 0};

    Light* light = Light::Active(world);
    // Negated, so shaders get the direction toward the light. Without a light the colour below is
    // black, and the upward default is just a valid unit vector.
    d.lightDir = light ? glm::vec4(-light->Direction(), 0.0f) : glm::vec4(0, 1, 0, 0);
    d.lightColor = light ? glm::vec4(glm::vec3(light->color) * light->intensity, 1.0f) : glm::vec4(0.0f);
    const bool shadows = light && light->shadows != LightShadows::None &&
                         QualitySettings::shadows != ShadowQuality::Disable && camera.renderShadows;

    auto& renderers = Registry<MeshRenderer>::Items();

    // ---- shadow map: fitted to a sphere around the visible slice, snapped to texels so it does not shimmer.
    d.shadow = glm::vec4(0.0f);
    if (!shadows) {
        d.noShadow.Ensure(1, 1, true);
        // The unit belongs to shadows in both branches, so lit shaders find a depth texture with
        // comparison there whether shadows are on or off.
        glActiveTexture(GL_TEXTURE0 + Shader::kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, d.noShadow.texture->id);
        glActiveTexture(GL_TEXTURE0);
    } else {
        // Ending the slice at the shadow distance spends the map's texels near the camera, where
        // they show most.
        const float shadowFar = std::min(QualitySettings::shadowDistance, camera.farClipPlane);
        glm::vec3 corners[8];
        int n = 0;
        for (float z : {camera.nearClipPlane, shadowFar})
            for (float y : {0.0f, 1.0f})
                for (float x : {0.0f, 1.0f})
                    corners[n++] = math.ScreenToWorldPoint({pixelRect.x + x * pixelRect.z, pixelRect.y + y * pixelRect.w, z});
        glm::vec3 centre(0.0f);
        for (const glm::vec3& c : corners) centre += c / 8.0f;
        float radius = 0.0f;
        for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
        // Rounds the radius up to the next quarter unit, so tiny changes between frames do not
        // rescale the map: 12.1 becomes 12.25.
        radius = std::ceil(radius * 4.0f) / 4.0f;
        const int res = std::clamp(QualitySettings::shadowResolution, 256, 4096);
        const glm::vec3 dir = light->Direction();
        // A look-at matrix breaks down when view and up directions are parallel, so a nearly
        // vertical light uses Z as up.
        const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const float back = radius + 80.0f;  // casters between the light and the slice (tall towers off screen)
        const glm::mat4 lightView = glm::lookAtLH(centre - dir * back, centre, up);
        // The eye sits `back` units before the centre, so a far plane at back + radius reaches the
        // far side of the sphere. With radius 12.25 that is 92.25 and 104.5.
        glm::mat4 lightProj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius);
        glm::vec4 origin = lightProj * lightView * glm::vec4(0, 0, 0, 1);
        // Finds where the world origin falls in texels. NDC spans 2 units over `res` texels, hence
        // the factor res / 2.
        const glm::vec2 texel = glm::vec2(origin) * (res * 0.5f);
        const glm::vec2 snap = (glm::round(texel) - texel) / (res * 0.5f);
        // Shifts the projection by the missing fraction of a texel. At 102.7 texels the origin
        // moves by 0.3 to 103, so the texel grid stays fixed to the world as the camera moves.
        lightProj[3][0] += snap.x;
        lightProj[3][1] += snap.y;
        const glm::mat4 shadowVP = lightProj * lightView;
        Plane planes[6];
        // Casters are culled against the light's volume and not the camera's, so an object off
        // screen can still throw its shadow into view.
        ExtractPlanes(shadowVP, planes);

        const auto buildStart = std::chrono::steady_clock::now();
        d.items.clear();
        for (MeshRenderer* r : renderers) {
            if (&r->GetWorld() != &world || !r->castShadows) continue;
            Material* m = r->GetSharedMaterial().get();
            Mesh* mesh = r->GetMesh().get();
            if (!m || !mesh || !m->castShadows || m->IsTransparent() || !m->GetShader()) continue;
            if (!Visible(planes, r->GetBounds())) continue;
            // The mesh address alone is the key, because the depth shader is shared and materials
            // need no grouping here.
            d.items.push_back({reinterpret_cast<uintptr_t>(mesh), 0, m, mesh, r, nullptr, true});
        }
        std::sort(d.items.begin(), d.items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
        d.instanceData.clear();
        // Each item here has a renderer, so an item's index is also its instance index, and the
        // draw loop below passes `i` directly.
        for (const Item& it : d.items) d.PushInstance(*it.renderer, *it.material);
        _stats.buildMilliseconds += MillisecondsSince(buildStart);

        d.shadowMap.Ensure(res, res, true);
        glBindFramebuffer(GL_FRAMEBUFFER, d.shadowMap.framebuffer);
        glViewport(0, 0, res, res);
        // A leftover scissor rectangle or a closed depth mask would limit the clear below, so both
        // are reset first.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        d.ResetStateCache();
        // Makes the depth shader upload again, since `viewProj` now becomes the light's matrix.
        ++d.stamp;
        d.viewProj = shadowVP;
        if (!d.items.empty() && d.depthShader && d.UseProgram(*d.depthShader)) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Pushes stored depths slightly away from the light, more on steep slopes, so surfaces
            // do not shadow themselves in stripes.
            glPolygonOffset(1.5f, 3.0f);
            d.UploadInstances();
            const int before = _stats.drawCalls;
            for (size_t i = 0; i < d.items.size();) {
                size_t j = i + 1;
                while (j < d.items.size() && d.items[j].mesh == d.items[i].mesh) ++j;
                d.SetState(*d.items[i].material, true);
                d.Draw(*d.items[i].mesh, i, j - i);
                i = j;
            }
            _stats.shadowDrawCalls += _stats.drawCalls - before;
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        // Puts the camera's matrix back; the frustum planes below and the later passes read it.
        d.viewProj = d.proj * d.view;
        // Bias -> texture space: x,y,z in 0..1.
        const glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
        d.shadowMatrix = bias * shadowVP;
        // Shadow switch, strength, bias and the size of one texel, which is 1/2048 for a 2048 map.
        d.shadow = {1.0f, light->shadowStrength, light->shadowBias, 1.0f / res};
        glActiveTexture(GL_TEXTURE0 + Shader::kShadowUnit);
        glBindTexture(GL_TEXTURE_2D, d.shadowMap.texture->id);
        glActiveTexture(GL_TEXTURE0);
    }

    // ---- visible set
    const auto buildStart = std::chrono::steady_clock::now();
    Plane planes[6];
    ExtractPlanes(d.viewProj, planes);
    d.items.clear();
    for (MeshRenderer* r : renderers) {
        if (&r->GetWorld() != &world || !camera.cullingMask.Contains(r->GetGameObject().GetLayer())) continue;
        Material* m = r->GetSharedMaterial().get();
        Mesh* mesh = r->GetMesh().get();
        if (!m || !mesh || !m->GetShader() || mesh->indices.empty()) continue;
        const Bounds& b = r->GetBounds();
        if (!Visible(planes, b)) continue;
        // Depth along the view direction, not straight-line distance, so objects side by side on
        // one plane sort as equally far.
        const float dist = glm::dot(b.center - d.cameraPos, forward);
        const bool instanceable = r->BlockIsInstanceable();
        uint64_t key;
        if (m->IsTransparent()) {
            key = TransparentKey(m->renderQueue, dist);
        } else {
            // From the top: 16 bits of queue, 24 of material sort key, 23 of mesh address and 1
            // for the block kind. Sorting therefore puts possible batch partners side by side,
            // with instanceable ones first. The address bits are cut, so two meshes may share
            // them, and the batch loop still compares the real pointers.
            key = (static_cast<uint64_t>(std::clamp(m->renderQueue, 0, 0xFFFF)) << 48) | (static_cast<uint64_t>(m->sortKey & 0xFFFFFF) << 24) |
                  (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(mesh) >> 4) & 0x7FFFFF) << 1 | (instanceable ? 0 : 1);
        }
        d.items.push_back({key, dist, m, mesh, r, nullptr, instanceable});
    }
    for (DynamicRenderer* r : Registry<DynamicRenderer>::Items()) {
        if (&r->GetWorld() != &world || !camera.cullingMask.Contains(r->GetGameObject().GetLayer()) || r->IsEmpty()) continue;
        Material* m = r->DrawMaterial();
        if (!m || !m->GetShader()) continue;
        const Bounds b = r->GetBounds();
        if (!Visible(planes, b)) continue;
        const float dist = glm::dot(b.center - d.cameraPos, forward);
        // Raising the queue to at least the transparent one keeps dynamic geometry after lower
        // queues, sorted by distance with other items of its queue.
        const uint64_t key = TransparentKey(std::max(m->renderQueue, Material::kTransparentQueue), dist);
        d.items.push_back({key, dist, m, nullptr, nullptr, r, false});
    }
    _stats.visibleRenderers += static_cast<int>(d.items.size());
    std::sort(d.items.begin(), d.items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    d.instanceData.clear();
    for (const Item& it : d.items)
        if (it.renderer) d.PushInstance(*it.renderer, *it.material);
    _stats.buildMilliseconds += MillisecondsSince(buildStart);

    // ---- target and clear
    const GLuint framebuffer = camera.targetTexture ? camera.targetTexture->Framebuffer() : 0;
    if (camera.targetTexture && !framebuffer) return;  // the target could not be made (logged): draw nothing
    // unused
    const GLint vx = static_cast<GLint>(pixelRect.x), vy = static_cast<GLint>(pixelRect.y);
    const GLsizei vw = static_cast<GLsizei>(pixelRect.z), vh = static_cast<GLsizei>(pixelRect.w);

    // ---- optional depth texture for shaders that read scene depth (water edges).
    if (camera.depthTextureMode & kDepthTextureDepth) {
        // Sized to the whole target and drawn with the camera's own viewport, so a pixel's depth
        // lies at the same position as its colour.
        d.cameraDepth.Ensure(camera.TargetWidth(), camera.TargetHeight(), false);
        glBindFramebuffer(GL_FRAMEBUFFER, d.cameraDepth.framebuffer);
        glViewport(vx, vy, vw, vh);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        d.ResetStateCache();
        ++d.stamp;
        if (d.depthShader && d.UseProgram(*d.depthShader)) {
            d.UploadInstances();
            // Counts mesh items passed so far, which differs from `i` once a dynamic item has been
            // skipped.
            size_t inst = 0;
            for (size_t i = 0; i < d.items.size(); ++i) {
                const Item& it = d.items[i];
                if (!it.renderer) continue;
                if (!it.material->IsTransparent() && it.material->zWrite) {
                    d.SetState(*it.material, true);
                    size_t j = i + 1;
                    while (j < d.items.size() && d.items[j].renderer && d.items[j].mesh == it.mesh &&
                           !d.items[j].material->IsTransparent())
                        ++j;
                    d.Draw(*it.mesh, inst, j - i);
                    inst += j - i;
                    i = j - 1;
                } else {
                    // An item left out of this pass still has its instance record, so the count
                    // moves on; otherwise later meshes would take the wrong matrix.
                    ++inst;
                }
            }
        }
        // Published through the globals, so a shader that declares this name finds it unless its
        // block or material sets its own.
        Globals().SetTexture("_CameraDepthTexture", d.cameraDepth.texture);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(vx, vy, vw, vh);
    // Clearing ignores the viewport but obeys the scissor, so a camera covering part of the target
    // wipes just that part.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    glDepthMask(GL_TRUE);
    d.ResetStateCache();
    const glm::vec4 bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    ++d.stamp;
    // The buffer may still hold the shadow pass's casters, so this list's records replace them
    // before drawing.
    d.UploadInstances();

    // ---- opaque batches, skybox, then transparent back to front.
    bool skyDrawn = camera.clearFlags != CameraClearFlags::Skybox || !RenderSettings::skybox;
    auto drawSky = [&]() {
        // Set before the checks, so a sky whose shader is missing or not ready is not tried again
        // for each later item.
        skyDrawn = true;
        Material& sky = *RenderSettings::skybox;
        if (!sky.GetShader() || !d.UseProgram(*sky.GetShader())) return;
        d.ApplyProperties(*sky.GetShader(), sky, nullptr);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        // Equality must pass, so that a sky placed exactly at the far plane shows where the depth
        // still has its cleared value.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        // The sky triangle winds counter-clockwise while front faces are clockwise here, so
        // back-face culling would remove it.
        glDisable(GL_CULL_FACE);
        glBindVertexArray(d.skyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_stats.drawCalls;
        ++_stats.triangles;
        glDepthFunc(GL_LESS);
        // The lines above changed state behind the cache's back.
        d.ResetStateCache();
    };
    glDepthFunc(GL_LESS);
    size_t inst = 0;
    for (size_t i = 0; i < d.items.size();) {
        const Item& it = d.items[i];
        // The sky goes after opaque items, where the depth test spares hidden pixels, and before
        // the first transparent one, which has to blend over it.
        if (!skyDrawn && it.material->IsTransparent()) drawSky();
        if (!skyDrawn && it.dynamic) drawSky();
        Material& m = *it.material;
        Shader& shader = *m.GetShader();
        if (it.dynamic) {
            // Neighbouring dynamic renderers with one material share a draw.
            d.dynamicGeometry.Clear();
            const ViewInfo view{d.cameraPos, glm::normalize(glm::vec3(math.cameraToWorld[0])),
                                glm::normalize(glm::vec3(math.cameraToWorld[1])), forward};
            Texture* texture = it.dynamic->OverrideTexture();
            size_t j = i;
            // The geometry is appended in sorted order, so merging neighbours keeps the drawing
            // order from far to near.
            while (j < d.items.size() && d.items[j].dynamic && d.items[j].material == it.material &&
                   d.items[j].dynamic->OverrideTexture() == texture) {
                d.items[j].dynamic->BuildGeometry(view, d.dynamicGeometry);
                ++j;
            }
            if (d.UseProgram(shader)) {
                d.SetState(m, false);
                if (texture) {
                    d.overrides.Clear();
                    // This shared_ptr has no owner behind it: it carries the raw pointer without
                    // counting a reference, so the dynamic renderer must keep its texture alive
                    // through the draw.
                    d.overrides.SetTexture(Material::MainTexID(), std::shared_ptr<Texture>(std::shared_ptr<Texture>(), texture));
                    d.ApplyProperties(shader, m, &d.overrides);
                } else {
                    d.ApplyProperties(shader, m, nullptr);
                }
                d.DrawDynamic(d.dynamicGeometry, m);
            }
            i = j;
            continue;
        }
        size_t j = i + 1;
        // A renderer whose block sets other properties draws alone, because those values are
        // uniforms and apply to a whole call.
        if (it.instanceable)
            while (j < d.items.size() && d.items[j].renderer && d.items[j].instanceable &&
                   d.items[j].material == it.material && d.items[j].mesh == it.mesh)
                ++j;
        if (d.UseProgram(shader)) {
            d.SetState(m, false);
            // Instanceable blocks need no uniforms, as PushInstance has already put their colour
            // and frame in the instance data. Passing nullptr also lets ApplyProperties skip a
            // material that is still bound.
            d.ApplyProperties(shader, m, it.instanceable ? nullptr : &it.renderer->PropertyBlock());
            d.Draw(*it.mesh, inst, j - i);
        }
        // Advances even when the shader was not ready, which keeps later draws on their own
        // records.
        inst += j - i;
        i = j;
    }
    // Reached with the sky still due when the list held no transparent or dynamic item, or was
    // empty.
    if (!skyDrawn) drawSky();
    glDisable(GL_SCISSOR_TEST);
    if (AfterCamera().Count() > 0) {
        AfterCamera().Raise(world, camera);
        // Handlers may have changed any GL state, so the cache is dropped and the target and
        // viewport are bound again.
        d.ResetStateCache();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(vx, vy, vw, vh);
        glDisable(GL_SCISSOR_TEST);
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    // Emptying the global keeps the next camera from reading this one's depth; shaders then get
    // the default texture.
    if (camera.depthTextureMode & kDepthTextureDepth) Globals().SetTexture("_CameraDepthTexture", nullptr);
    CheckGLError("camera pass");
}

// Reads the window's framebuffer as 4 bytes per pixel, bottom row first as GL stores it, so 2 by 2
// pixels give 16 bytes. The call waits until pending drawing is finished.
std::vector<uint8_t> RenderSystem::ReadScreen(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace Engine
