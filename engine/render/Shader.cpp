/*
 * Loads GLSL text, expands its includes, reads render-state defaults from header comments, and
 * builds the GL program lazily. Construction needs no GL context; Ready does the compiling and
 * fills the uniform tables, so it must succeed before locations or Uniforms are used. GL state is
 * tied to a context generation and rebuilt when that changes.
 */
#include "engine/render/Shader.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Engine {
namespace {

// Indexed by Builtin, so the order must match the enum. The assertion below checks only the count,
// not the order.
const char* kBuiltinNames[] = {"u_ViewProj",  "u_View",       "u_Proj",      "u_InvViewProj", "u_CameraPos",
                               "u_LightDir",  "u_LightColor", "u_Ambient",   "u_ShadowMatrix", "u_ShadowMap",
                               "u_Shadow",    "u_Time",       "u_Screen",    "u_Fog",          "u_FogParams",
                               "u_ZBuffer"};
static_assert(sizeof(kBuiltinNames) / sizeof(kBuiltinNames[0]) == static_cast<size_t>(Builtin::Count));

std::string ReadFile(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Resolves `#include "file"` lines against assets/shaders (one level is all the shaders need, but nesting works).
std::string ResolveIncludes(const std::string& source, int depth = 0) {
    std::istringstream in(source);
    std::string line, out;
    while (std::getline(in, line)) {
        // The depth limit stops files that include each other; at depth 4 the directive is copied
        // through as plain text. The name starts at column 10, just after the opening quote.
        if (line.rfind("#include \"", 0) == 0 && depth < 4) {
            const size_t end = line.find('"', 10);
            const std::string file = line.substr(10, end - 10);
            bool ok = false;
            const std::string text = ReadFile(Paths::AssetsDir() / "shaders" / file, ok);
            if (!ok) Log::Error("shader: cannot include " + file);
            out += ResolveIncludes(text, depth + 1);
        } else {
            out += line;
        }
        out += '\n';
    }
    return out;
}

// Splits lines such as "// @blend alpha" into key and value. Includes are already expanded, so
// tags in included files count too, and the last one for a key wins.
ShaderDefaults ParseDefaults(const std::string& source) {
    ShaderDefaults d;
    std::istringstream in(source);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("// @", 0) != 0) continue;
        std::istringstream words(line.substr(4));
        std::string key, value;
        words >> key >> value;
        const bool on = value == "on";
        if (key == "queue") d.queue = std::atoi(value.c_str());
        else if (key == "zwrite") d.zWrite = on;
        else if (key == "ztest") d.zTest = on;
        else if (key == "shadows") d.castShadows = on;
        else if (key == "cull") d.cull = value == "front" ? CullMode::Front : value == "off" ? CullMode::Off : CullMode::Back;
        else if (key == "blend")
            d.blend = value == "alpha" ? BlendMode::Alpha
                    : value == "premultiplied" ? BlendMode::Premultiplied
                    : value == "additive" ? BlendMode::Additive
                    : value == "multiply" ? BlendMode::Multiply : BlendMode::Opaque;
    }
    return d;
}

}  // namespace

Shader::Shader(std::string name, std::string source) : _name(std::move(name)), _source(ResolveIncludes(source)) {
    _defaults = ParseDefaults(_source);
    for (GLint& b : _builtins) b = -1;
}

Shader::~Shader() {
    // After a context change the old id could belong to another program, so it is deleted only
    // within its own generation.
    if (_program && HasGLContext() && _generation == GLContextGeneration()) glDeleteProgram(_program);
}

// The lock covers the file read, so two threads cannot load the same shader twice. Missing files
// are not cached, so a later call looks again.
std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Shader>> cache;
    std::lock_guard lock(mutex);
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    bool ok = false;
    std::string source = ReadFile(Paths::AssetsDir() / "shaders" / (name + ".glsl"), ok);
    if (!ok) {
        Log::Error("shader: no such shader " + name);
        return nullptr;
    }
    auto shader = std::make_shared<Shader>(name, std::move(source));
    cache[name] = shader;
    return shader;
}

GLuint Shader::Compile(GLenum stage, const std::string& body) {
    const std::string text = std::string("#version 300 es\n") +
                             (stage == GL_VERTEX_SHADER ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n") +
                             "precision highp float;\nprecision highp int;\n#line 1\n" + body;
    GLuint s = glCreateShader(stage);
    const char* src = text.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetShaderInfoLog(s, sizeof(log), nullptr, log);
        Log::Error("shader " + _name + (stage == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

bool Shader::Ready() {
    // A new context invalidates the old ids, so they are dropped without GL deletes, and an
    // earlier failure gets a fresh attempt.
    if (_generation != GLContextGeneration()) {
        _program = 0;
        _failed = false;
        _uniforms.clear();
        uploadedStamp = 0;
        _generation = GLContextGeneration();
    }
    if (_program) return true;
    if (_failed || !HasGLContext()) return false;
    // Set in advance so that the error returns below leave it set; a broken shader is then
    // compiled once per context instead of on every draw.
    _failed = true;
    GLuint vs = Compile(GL_VERTEX_SHADER, _source);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, _source);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The linked program keeps what it needs; attached shaders are only flagged here and freed
    // along with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Log::Error("shader " + _name + " (link): " + log);
        glDeleteProgram(program);
        return false;
    }
    _program = program;
    _failed = false;
    // glUniform1i acts on the current program, so it must be bound before the sampler units are
    // assigned.
    glUseProgram(program);
    for (int b = 0; b < static_cast<int>(Builtin::Count); ++b) _builtins[b] = glGetUniformLocation(program, kBuiltinNames[b]);
    if (_builtins[static_cast<int>(Builtin::ShadowMap)] >= 0)
        glUniform1i(_builtins[static_cast<int>(Builtin::ShadowMap)], kShadowUnit);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
        // A leading underscore marks a material property; the "u_" built-ins are skipped.
        if (name[0] != '_') continue;
        const GLint location = glGetUniformLocation(program, name);
        const bool sampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW;
        if (sampler) glUniform1i(location, unit);
        // Samplers take units 0, 1, 2 and so on. The shadow map holds unit 7, which leaves room
        // for seven material samplers.
        _uniforms.push_back(Uniform{PropertySheet::PropertyToID(name), location, type, sampler ? unit++ : -1});
    }
    glUseProgram(0);
    return true;
}

void Shader::Uniform::Set(const glm::vec4& value) const {
    switch (type) {
        case GL_FLOAT: glUniform1f(location, value.x); break;
        case GL_INT: glUniform1i(location, static_cast<int>(value.x)); break;
        case GL_FLOAT_VEC2: glUniform2fv(location, 1, glm::value_ptr(value)); break;
        case GL_FLOAT_VEC3: glUniform3fv(location, 1, glm::value_ptr(value)); break;
        case GL_FLOAT_VEC4: glUniform4fv(location, 1, glm::value_ptr(value)); break;
        // Samplers land here and are ignored, since their units were fixed at link time.
        default: break;
    }
}

}  // namespace Engine
