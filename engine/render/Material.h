// Materials: a shader, its named property values and the render state, loadable from assets/materials/*.json.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/PropertySheet.h"
#include "engine/render/Shader.h"

namespace Engine {

class Texture;

/// A shader plus values. Renderers share one Material (the "shared material") until a caller asks for its own
/// copy (an "instance material"); copying a Material makes such an instance.
class Material : public PropertySheet {
public:
    /// Queue at and above which objects are sorted back to front and drawn after the skybox.
    static constexpr int kTransparentQueue = 2501;

    /// A material of `shader` with the shader's render-state defaults.
    explicit Material(std::shared_ptr<Shader> shader, std::string name = "Material");
    /// An independent copy (same shader, same values, " (Instance)" appended to the name).
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    /// Cached load of assets/<assetPath>.json (e.g. "materials/BrickToon"); nullptr (logged) on error.
    /// Every caller gets the same shared object, as with any asset.
    static std::shared_ptr<Material> Load(const std::string& assetPath);
    /// Builds a material from its JSON form: {"shader": "toon", "queue": 2000, "blend": "alpha", "zwrite": true,
    /// "cull": "back", "castShadows": true, "properties": {"_Color": "#ff0000", "_Glossiness": 0.5,
    /// "_MainTex": "builtin:white" or a generator, "_MainTex_ST": [1, 1, 0, 0], "_Frame": {"int": 3}}}.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& json, const std::string& name);

    /// The material's name (asset materials use their file stem).
    const std::string& Name() const { return _name; }
    /// Renames the material.
    void SetName(std::string name) { _name = std::move(name); }
    /// The shader; never null for a material that draws.
    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    /// Switches shader and resets the render state to the new shader's defaults.
    void SetShader(std::shared_ptr<Shader> shader);

    /// Shortcut for the "_Color" property.
    glm::vec4 Color() const { return GetColor(ColorID()); }
    /// Sets "_Color".
    void SetMainColor(glm::vec4 c) { SetColor(ColorID(), c); }
    /// Shortcut for the "_MainTex" property.
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTexID()); }
    /// Sets "_MainTex".
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(MainTexID(), std::move(t)); }
    /// Sets the texture's tiling ("<name>_ST".xy).
    void SetTextureScale(const std::string& name, glm::vec2 scale);
    /// Sets the texture's offset ("<name>_ST".zw).
    void SetTextureOffset(const std::string& name, glm::vec2 offset);
    /// The texture's tiling (1, 1 when unset).
    glm::vec2 GetTextureScale(const std::string& name) const;
    /// The texture's offset (0, 0 when unset).
    glm::vec2 GetTextureOffset(const std::string& name) const;

    /// Draw-order bucket (see kTransparentQueue).
    int renderQueue = 2000;
    /// Blending.
    BlendMode blend = BlendMode::Opaque;
    /// Depth writes.
    bool zWrite = true;
    /// Depth test.
    bool zTest = true;
    /// Face culling.
    CullMode cull = CullMode::Back;
    /// Whether renderers of this material are drawn into the shadow map.
    bool castShadows = true;
    /// Sorts draws of equal queue so batches stay together; assigned once per material object.
    const uint32_t sortKey;

    /// True when queued with the transparent objects.
    bool IsTransparent() const { return renderQueue >= kTransparentQueue; }
    /// Id of "_Color".
    static int ColorID();
    /// Id of "_MainTex".
    static int MainTexID();
    /// Id of "_Frame".
    static int FrameID();

private:
    std::shared_ptr<Shader> _shader;
    std::string _name;
};

}  // namespace Engine
