// GLSL ES 3.00 shader programs: source from assets/shaders/<name>.glsl, compiled on first draw,
// with the uniform table that maps material properties onto the program.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GL.h"
#include "engine/render/PropertySheet.h"

namespace Engine {

/// How a pass blends into the target.
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply };
/// Which faces are culled.
enum class CullMode { Back, Front, Off };

/// Render-state defaults a shader declares in `// @key value` header lines; materials may override them.
struct ShaderDefaults {
    int queue = 2000;                      ///< draw order bucket: 2000 opaque, 2450 cut-out, 3000 transparent
    BlendMode blend = BlendMode::Opaque;   ///< @blend off|alpha|premultiplied|additive|multiply
    bool zWrite = true;                    ///< @zwrite on|off
    bool zTest = true;                     ///< @ztest on|off
    CullMode cull = CullMode::Back;        ///< @cull back|front|off
    bool castShadows = true;               ///< @shadows on|off: drawn into the shadow map
};

/// Fixed vertex attribute slots every shader and mesh agree on.
enum VertexSlot : GLuint {
    kSlotPosition = 0,    ///< vec3
    kSlotNormal = 1,      ///< vec3
    kSlotUV = 2,          ///< vec2
    kSlotColor = 3,       ///< vec4
    kSlotModel = 4,       ///< mat4 per instance (slots 4..7)
    kSlotInstColor = 8,   ///< vec4 per instance: the renderer's "_Color"
    kSlotInstParams = 9,  ///< vec4 per instance: x = "_Frame"
};

/// Uniforms the renderer fills itself (camera, light, shadows, time).
enum class Builtin : int {
    ViewProj, View, Proj, InvViewProj, CameraPos, LightDir, LightColor, Ambient, ShadowMatrix, ShadowMap,
    Shadow, Time, Screen, Fog, FogParams, ZBuffer, Count
};

/// A shader program and what it reads.
class Shader {
public:
    /// One material-facing uniform of a linked program.
    struct Uniform {
        int property;   ///< property id
        GLint location; ///< uniform location
        GLenum type;    ///< GL type (GL_FLOAT, GL_FLOAT_VEC4, GL_SAMPLER_2D, ...)
        int unit;       ///< texture unit for samplers, else -1

        /// Uploads a non-sampler value to the bound program (scalars take `value.x`).
        void Set(const glm::vec4& value) const;
    };

    /// Makes a shader from source text with VERTEX and FRAGMENT sections (see assets/shaders/README.md).
    Shader(std::string name, std::string source);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Cached lookup of assets/shaders/<name>.glsl; nullptr (logged) when the file is missing.
    static std::shared_ptr<Shader> Find(const std::string& name);

    /// The shader's name ("toon", "unlit", ...).
    const std::string& Name() const { return _name; }
    /// Render-state defaults from the header.
    const ShaderDefaults& Defaults() const { return _defaults; }
    /// Compiles and links on first call; false when that failed (the log has the compiler output).
    bool Ready();
    /// The GL program (0 before Ready or after a failure).
    GLuint Program() const { return _program; }
    /// Material-facing uniforms, in declaration order.
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    /// Location of a renderer-filled uniform, -1 when the program does not use it.
    GLint BuiltinLocation(Builtin b) const { return _builtins[static_cast<int>(b)]; }
    /// Texture unit the shadow map binds to.
    static constexpr int kShadowUnit = 7;
    /// Renderer bookkeeping: the frame/camera stamp whose globals are already uploaded to this program.
    uint64_t uploadedStamp = 0;

private:
    GLuint Compile(GLenum stage, const std::string& body);
    std::string _name;
    std::string _source;
    ShaderDefaults _defaults;
    GLuint _program = 0;
    unsigned _generation = 0;
    bool _failed = false;
    std::vector<Uniform> _uniforms;
    GLint _builtins[static_cast<int>(Builtin::Count)];
};

}  // namespace Engine
