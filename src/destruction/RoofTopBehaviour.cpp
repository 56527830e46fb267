/*
 * Switches the look of castle roofs and other objects, and holds objects at height zero. Both roof
 * components take the same style pointer: one shows the models that refer to that very style, the
 * other puts its material on their renderers and can give the saved ones back. Each gathers its
 * targets once, on the first call. Objects of a visual set are shown or hidden at each level load,
 * from the current configuration.
 */
#include "destruction/RoofTopBehaviour.h"

#include "destruction/RoofTopStyleConfig.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::RoofTopStyleBehaviour) { t.Field("style", &Corvane::RoofTopStyleBehaviour::style); }
BB_REFLECT(Corvane::RoofTopBehaviour) {}
BB_REFLECT(Corvane::RoofTopMaterialTargetBehaviour) {}
BB_REFLECT(Corvane::HandleResskinedElement) {
    t.Field("disableOnReskin", &Corvane::HandleResskinedElement::disableOnReskin);
}
BB_REFLECT(Corvane::GroundTransform) {}

namespace Corvane {

// The castle root styles its roofs when it is injected, before any component wakes: the parts are
// collected on first use rather than at creation.
void RoofTopBehaviour::Collect() {
    // The flag is set before the search, so an object with no such models below it is not searched
    // again.
    if (_collected) return;
    _collected = true;
    GetGameObject().GetComponentsInChildren(stylizedRoofs, true);
}

// Styles are compared by address, so an equal copy matches nothing. Null hides every model; the
// explicit test keeps a model without a style from matching it.
void RoofTopBehaviour::SetRoofStyle(const RoofTopStyle* style) {
    Collect();
    for (RoofTopStyleBehaviour* roof : stylizedRoofs) roof->GetGameObject().SetActive(style && roof->style.get() == style);
}

void RoofTopBehaviour::DisableStyle() {
    Collect();
    for (RoofTopStyleBehaviour* roof : stylizedRoofs) roof->GetGameObject().SetActive(false);
}

namespace {
/// Replaces a renderer's authored tint, in its overrides too once it has woken.
void RoofTint(Engine::MeshRenderer& renderer, glm::vec4 tint) {
    const auto authored = renderer.propertyColors.find("_Color");
    if (authored == renderer.propertyColors.end()) return;
    authored->second = tint;
    if (!renderer.PropertyBlock().HasProperty(Engine::Material::ColorID())) return;
    // Edits a copy and sets it back, so the block's other overrides survive.
    Engine::MaterialPropertyBlock block = renderer.PropertyBlock();
    block.SetColor(Engine::Material::ColorID(), tint);
    renderer.SetPropertyBlock(block);
}
}  // namespace

// The three lists share one index. This must run before the first material change, or the style's
// material would be stored as the default.
void RoofTopMaterialTargetBehaviour::Collect() {
    if (_collected) return;
    _collected = true;
    std::vector<Engine::MeshRenderer*> all;
    GetGameObject().GetComponentsInChildren(all, true);
    for (Engine::MeshRenderer* renderer : all) {
        if (!renderer->GetGameObject().ActiveSelf()) continue;
        renderers.push_back(renderer);
        defaultMaterials.push_back(renderer->sharedMaterial);
        defaultColors.push_back(renderer->propertyColors);
    }
}

void RoofTopMaterialTargetBehaviour::SetRoofStyle(const RoofTopStyle* style) {
    Collect();
    if (!style || !style->material) {
        DisableStyle();
        return;
    }
    // A roof tinted on its own renderer (authored, put in its overrides when it wakes) would hide the style
    // behind that tint: the style's colour replaces it.
    const glm::vec4 tint = style->material->GetColor(Engine::Material::ColorID());
    for (Engine::MeshRenderer* renderer : renderers) {
        renderer->SetSharedMaterial(style->material);
        RoofTint(*renderer, tint);
    }
}

void RoofTopMaterialTargetBehaviour::DisableStyle() {
    Collect();
    for (size_t i = 0; i < renderers.size(); ++i) {
        renderers[i]->SetSharedMaterial(defaultMaterials[i]);
        // The saved colours are a separate copy because RoofTint overwrites the renderer's own
        // entry.
        if (auto authored = defaultColors[i].find("_Color"); authored != defaultColors[i].end())
            RoofTint(*renderers[i], authored->second);
    }
}

void HandleResskinedElement::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_levelsManager);
}

void HandleResskinedElement::Inject() {
    _levelLoaded = _levelsManager->OnLevelLoaded.Subscribe([this](int level) { OnLevelLoaded(level); });
}

void HandleResskinedElement::OnDestroy() { _levelLoaded.Reset(); }

void HandleResskinedElement::OnLevelLoaded(int /*level*/) {
    // Without a configuration the set counts as plain. When reskinned, `disableOnReskin` true
    // hides the object and false shows it. The subscription lasts until OnDestroy, so an object
    // hidden at one level can come back at the next.
    const auto& config = _abManager->GetCurrentConfig();
    const bool reskinned = config && config->levelsConfig && config->levelsConfig->isVisualResskined;
    GetGameObject().SetActive(disableOnReskin ? !reskinned : reskinned);
}

void GroundTransform::Update() {
    Engine::Transform& t = GetTransform();
    glm::vec3 p = t.GetPosition();
    if (p.y == 0.0f) return;
    p.y = 0.0f;
    t.SetPosition(p);
}

}  // namespace Corvane
