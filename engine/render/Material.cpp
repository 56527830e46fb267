/*
 * Builds materials from a shader, property values and render state, either in code, from JSON or
 * as a copy of another material. The shader's defaults are applied first, and whatever the JSON
 * names then overrides them. Load keeps each material it builds in a static cache, so a change
 * made to a loaded material shows for every user of that path. Code that wants private values
 * copies the material instead.
 */
#include "engine/render/Material.h"

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/JsonValues.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {
// Atomic so that materials made on different threads still draw different keys.
std::atomic<uint32_t> g_nextSortKey{1};

void ApplyDefaults(Material& m) {
    // Without a shader the render state keeps the values it already has.
    if (!m.GetShader()) return;
    const ShaderDefaults& d = m.GetShader()->Defaults();
    m.renderQueue = d.queue;
    m.blend = d.blend;
    m.zWrite = d.zWrite;
    m.zTest = d.zTest;
    m.cull = d.cull;
    m.castShadows = d.castShadows;
}
}  // namespace

int Material::ColorID() {
    // The name is looked up once, on the first call, and the id is reused from then on.
    static const int id = PropertyToID("_Color");
    return id;
}
int Material::MainTexID() {
    static const int id = PropertyToID("_MainTex");
    return id;
}
int Material::FrameID() {
    static const int id = PropertyToID("_Frame");
    return id;
}

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : sortKey(g_nextSortKey++), _shader(std::move(shader)), _name(std::move(name)) {
    ApplyDefaults(*this);
}

// The copy shares the shader object but takes a new sortKey, so it sorts apart from its source.
// The suffix is added only once, so a copy of a copy keeps the same name.
Material::Material(const Material& other)
    : PropertySheet(other),
      renderQueue(other.renderQueue),
      blend(other.blend),
      zWrite(other.zWrite),
      zTest(other.zTest),
      cull(other.cull),
      castShadows(other.castShadows),
      sortKey(g_nextSortKey++),
      _shader(other._shader),
      _name(other._name.ends_with(" (Instance)") ? other._name : other._name + " (Instance)") {}

// Render state set by hand is lost here, so set the queue, blend and similar fields after
// switching shader, not before. Property values stay.
void Material::SetShader(std::shared_ptr<Shader> shader) {
    _shader = std::move(shader);
    ApplyDefaults(*this);
}

void Material::SetTextureScale(const std::string& name, glm::vec2 scale) {
    // Tiling and offset share one vector, so the stored half is read back and kept: scale (2, 2)
    // over (1, 1, 0.5, 0) gives (2, 2, 0.5, 0).
    glm::vec4 st = GetVector(name + "_ST", glm::vec4(1, 1, 0, 0));
    SetVector(name + "_ST", glm::vec4(scale, st.z, st.w));
}

void Material::SetTextureOffset(const std::string& name, glm::vec2 offset) {
    glm::vec4 st = GetVector(name + "_ST", glm::vec4(1, 1, 0, 0));
    SetVector(name + "_ST", glm::vec4(st.x, st.y, offset));
}

glm::vec2 Material::GetTextureScale(const std::string& name) const {
    return glm::vec2(GetVector(name + "_ST", glm::vec4(1, 1, 0, 0)));
}

glm::vec2 Material::GetTextureOffset(const std::string& name) const {
    const glm::vec4 st = GetVector(name + "_ST", glm::vec4(1, 1, 0, 0));
    return {st.z, st.w};
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& json, const std::string& name) {
    if (!json.is_object() || !json.contains("shader") || !json["shader"].is_string()) {
        Log::Error("material " + name + ": needs a \"shader\" name");
        return nullptr;
    }
    auto shader = Shader::Find(json["shader"].get<std::string>());
    if (!shader) return nullptr;
    auto m = std::make_shared<Material>(shader, name);
    if (json.contains("queue")) {
        const auto& q = json["queue"];
        // An unknown queue name matches no branch and leaves the shader's default in place.
        if (q.is_number_integer()) m->renderQueue = q.get<int>();
        else if (q == "transparent") m->renderQueue = 3000;
        else if (q == "geometry") m->renderQueue = 2000;
        else if (q == "alphatest") m->renderQueue = 2450;
    }
    if (json.contains("blend")) {
        const std::string b = json["blend"].get<std::string>();
        // Once the key is present the shader's default no longer counts: an unlisted name gives
        // Opaque, just as an unlisted cull name gives Back.
        m->blend = b == "alpha" ? BlendMode::Alpha
                 : b == "premultiplied" ? BlendMode::Premultiplied
                 : b == "additive" ? BlendMode::Additive
                 : b == "multiply" ? BlendMode::Multiply : BlendMode::Opaque;
    }
    m->zWrite = json.value("zwrite", m->zWrite);
    m->zTest = json.value("ztest", m->zTest);
    m->castShadows = json.value("castShadows", m->castShadows);
    if (json.contains("cull")) {
        const std::string c = json["cull"].get<std::string>();
        m->cull = c == "front" ? CullMode::Front : c == "off" ? CullMode::Off : CullMode::Back;
    }
    if (json.contains("properties")) {
        for (const auto& [key, value] : json["properties"].items()) {
            // A value is taken for a texture by the ending of its key, or because it is an object
            // without an "int" or "float" member. "_MainTex_ST" has none of these endings, so its
            // array becomes a vector.
            const bool texture = key.ends_with("Tex") || key.ends_with("Ramp") || key.ends_with("Texture") ||
                                 (value.is_object() && !value.contains("int") && !value.contains("float"));
            // The order of the tests decides the type. A bare 1 is stored as an int and 0.5 as a
            // float, so a whole number meant as a float is written {"float": 1}. Textures come
            // before strings, or "builtin:white" would be read as a colour.
            if (value.is_number_integer() && !texture) m->SetInt(key, value.get<int>());
            else if (value.is_number()) m->SetFloat(key, value.get<float>());
            else if (value.is_object() && value.contains("int")) m->SetInt(key, value["int"].get<int>());
            else if (value.is_object() && value.contains("float")) m->SetFloat(key, value["float"].get<float>());
            else if (texture) m->SetTexture(key, Texture2D::FromJson(value));
            else if (value.is_string()) m->SetColor(key, ColorFromJson(value));
            else if (value.is_array()) m->SetVector(key, Vec4FromJson(value));
            else Log::Warning("material " + name + ": ignored property " + key);
        }
    }
    return m;
}

std::shared_ptr<Material> Material::Load(const std::string& assetPath) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<Material>> cache;
    // Held through the whole load, so two threads asking for the same path cannot build two
    // materials. Loads of different paths wait for each other as well.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    const auto file = Paths::Asset(assetPath);
    std::ifstream in(file);
    if (!in) {
        Log::Error("material: cannot open " + file.string());
        return nullptr;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is tested next.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("material: bad JSON in " + file.string());
        return nullptr;
    }
    auto m = FromJson(json, file.stem().string());
    // Failures are not cached, so the next call for that path reads the file again.
    if (m) cache[assetPath] = m;
    return m;
}

}  // namespace Engine
