/*
 * Dresses scene objects from the entry that the loaded level's biome id selects in the current
 * config. Each component gets its managers in InjectFields, which has to run before Inject, and
 * Inject then dresses at once, subscribes to level loads, or does both. Foliage and ground or
 * water read the biome entry, while terrain copies read the level manager's shared terrain
 * material. The ground and water changer also reports its material back to the level manager, so
 * the order in which such parts are dressed matters.
 */
#include "environment/BiomeDressing.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/MeshRenderer.h"
#include "environment/BiomeConfig.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::BiomeFooliageController) { t.Field("treeType", &Corvane::BiomeFooliageController::treeType); }
BB_REFLECT(Corvane::BiomeMaterialChanger) {
    t.Field("terrainPart", &Corvane::BiomeMaterialChanger::terrainPart)
        .Field("isRecursive", &Corvane::BiomeMaterialChanger::isRecursive)
        .Field("instantChange", &Corvane::BiomeMaterialChanger::instantChange);
}
BB_REFLECT(Corvane::SharedTerrainMaterialTarget) {
    t.Field("withChildren", &Corvane::SharedTerrainMaterialTarget::withChildren);
}

namespace Corvane {

namespace {

/// The biome entry of the loaded level, or nullptr without biomes.
const BiomeEntry* CurrentBiomeEntry(OmbrixABManager& ab, const LevelManager& levels) {
    const auto& config = ab.GetCurrentConfig();
    // The empty list has to be ruled out here, because the modulo below would otherwise divide by
    // zero.
    if (!config || !config->biomeConfig || config->biomeConfig->biomes.empty()) return nullptr;
    const auto& biomes = config->biomeConfig->biomes;
    // Ids past the end wrap around: with 5 biomes, id 7 gives entry 2. The pointer refers into the
    // config's own vector, so it is for immediate use and not for keeping.
    return &biomes[static_cast<size_t>(levels.GetBiomeId()) % biomes.size()];
}

// Tests only that a biome config exists. An empty biome list still counts, so code behind this
// check must handle a null entry itself.
bool HasBiomes(OmbrixABManager& ab) {
    const auto& config = ab.GetCurrentConfig();
    return config && config->biomeConfig;
}

/// The renderers a dressing component changes: its own, or with `recursive` every one below it too.
std::vector<Engine::MeshRenderer*> DressedRenderers(const Engine::GameObject& object, bool recursive) {
    std::vector<Engine::MeshRenderer*> renderers;
    if (recursive) {
        object.GetComponentsInChildren(renderers, true);
    } else if (auto* own = object.GetComponent<Engine::MeshRenderer>()) {
        // An object without a renderer of its own yields an empty list, which makes the callers'
        // loops do nothing.
        renderers.push_back(own);
    }
    return renderers;
}

}  // namespace

// ---------------------------------------------------------------- trees and palms

void BiomeFooliageController::InjectFields(Engine::Injector& in) {
    in.Get(_levelManager);
    in.Get(_abManager);
}

void BiomeFooliageController::Inject() {
    if (HasBiomes(*_abManager)) HandleBiomeFooliage();
}

void BiomeFooliageController::HandleBiomeFooliage() {
    const BiomeEntry* entry = CurrentBiomeEntry(*_abManager, *_levelManager);
    if (!entry) return;
    const bool enabled = IsEnabled(*entry);
    // Set in both directions, so a repeated call can also bring back an object that an earlier
    // biome had hidden.
    GetGameObject().SetActive(enabled);
    if (!enabled) return;
    // The reference points at the pointer stored in the entry. When that is null, the renderer is
    // not touched.
    if (const auto& material = PickOverrideMaterial(*entry))
        if (auto* renderer = GetComponent<Engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
}

bool BiomeFooliageController::IsEnabled(const BiomeEntry& entry) const {
    return treeType == TreeType::Tree ? entry.treeEnabled : entry.palmEnabled;
}

const std::shared_ptr<Engine::Material>& BiomeFooliageController::PickOverrideMaterial(const BiomeEntry& entry) const {
    return treeType == TreeType::Tree ? entry.treeOverrideMat : entry.palmOverrideMat;
}

// ---------------------------------------------------------------- ground and water

void BiomeMaterialChanger::InjectFields(Engine::Injector& in) {
    in.Get(_levelManager);
    in.Get(_abManager);
}

void BiomeMaterialChanger::Inject() {
    if (!HasBiomes(*_abManager)) return;
    // The instant path dresses once and never subscribes, so later loads do not redress it from
    // here. The other path does nothing until a load is reported and then repeats on each one.
    if (instantChange)
        ChangeMaterials();
    else
        _levelLoaded = _levelManager->OnLevelLoaded.Subscribe([this](int) { ChangeMaterials(); });
}

// The callback captures this component, so it must not outlive it.
void BiomeMaterialChanger::OnDestroy() { _levelLoaded.Reset(); }

std::shared_ptr<Engine::Material> BiomeMaterialChanger::PickMaterial() const {
    const BiomeEntry* entry = CurrentBiomeEntry(*_abManager, *_levelManager);
    if (!entry) return nullptr;
    // Ground has no boss variant: on a boss level a Terrain part still gets groundMat, while a
    // Water part gets bossWaterMat.
    if (terrainPart == TerrainPart::Terrain) return entry->groundMat;
    return _levelManager->IsBossLevel() ? entry->bossWaterMat : entry->waterMat;
}

void BiomeMaterialChanger::ChangeMaterials() {
    // Picked once before the loop, so all renderers of this object share one material even if the
    // list is long.
    const std::shared_ptr<Engine::Material> material = PickMaterial();
    for (Engine::MeshRenderer* renderer : DressedRenderers(GetGameObject(), isRecursive)) {
        renderer->SetSharedMaterial(material);
        // Whichever part was dressed last decides the level's terrain material.
        _levelManager->SetTerrainMaterialChange(material);
    }
}

// ---------------------------------------------------------------- terrain copies

void SharedTerrainMaterialTarget::InjectFields(Engine::Injector& in) {
    in.Get(_levelManager);
    in.Get(_abManager);
}

void SharedTerrainMaterialTarget::Inject() {
    _levelLoaded = _levelManager->OnLevelLoaded.Subscribe([this](int) {
        // With biomes the copy made at injection stands.
        if (!HasBiomes(*_abManager)) SetupMaterial();
    });
    // Runs with or without biomes, and does not wait for a load. If the level has no shared
    // material yet, the renderers keep theirs, and a later load can still set it when there are no
    // biomes.
    SetupMaterial();
}

// Only Inject subscribes, so a piece that has been disabled stops following level loads from then
// on.
void SharedTerrainMaterialTarget::OnDisable() { _levelLoaded.Reset(); }

void SharedTerrainMaterialTarget::OnDestroy() { _levelLoaded.Reset(); }

void SharedTerrainMaterialTarget::SetupMaterial() {
    const auto& material = _levelManager->sharedTerrainMaterial;
    if (!material) return;
    for (Engine::MeshRenderer* renderer : DressedRenderers(GetGameObject(), withChildren))
        renderer->SetSharedMaterial(material);
}

}  // namespace Corvane
