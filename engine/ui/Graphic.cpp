#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

BB_REFLECT(Engine::Graphic) {
    t.Field("color", &Engine::Graphic::color);
    t.Field("raycastTarget", &Engine::Graphic::raycastTarget);
    t.Field("material", &Engine::Graphic::material);
}

namespace Engine {

namespace {
std::shared_ptr<Material> MakeUiMaterial(const char* shader, const char* name) {
    auto m = std::make_shared<Material>(Shader::Find(shader), name);
    m->blend = BlendMode::Alpha;
    m->zWrite = false;
    m->cull = CullMode::Off;
    return m;
}
}  // namespace

std::shared_ptr<Material> Graphic::DefaultMaterial() {
    static std::shared_ptr<Material> m = MakeUiMaterial("sprite", "UI-Default");
    return m;
}

std::shared_ptr<Material> Graphic::GrayscaleMaterial() {
    static std::shared_ptr<Material> m = MakeUiMaterial("grayscale", "UI-Grayscale");
    return m;
}

std::shared_ptr<Material> Graphic::GetMaterial() const {
    if (_materialOverride) return _materialOverride;
    if (material.empty()) return DefaultMaterial();
    if (material == "grayscale") return GrayscaleMaterial();
    if (_loadedName != material) {
        _loadedName = material;
        _loaded = Material::Load(material);
    }
    return _loaded ? _loaded : DefaultMaterial();
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = &GetGameObject().AddComponent<RectTransform>();
    return *rt;
}

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(true); }

bool Graphic::HitTest(glm::vec2 localPoint) const { return GetRectTransform().GetRect().Contains(localPoint); }

}  // namespace Engine
