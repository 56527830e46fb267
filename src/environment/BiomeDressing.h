// Scene components that dress an environment for the biome of the loaded level: trees and palms, ground and
// water materials, and terrain pieces that copy the level's terrain material.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/FieldCodec.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Material;
}

namespace Corvane {

class LevelManager;
class OmbrixABManager;
struct BiomeEntry;

/// Which vegetation a BiomeFooliageController stands for.
enum class TreeType { Tree = 0, Palm = 1 };
/// Which part of an environment a BiomeMaterialChanger dresses.
enum class TerrainPart { Water = 0, Terrain = 1 };

/// A tree or palm: shown only in biomes that have that vegetation, with the biome's override material.
class BiomeFooliageController : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: tree or palm.
    TreeType treeType = TreeType::Tree;

    void InjectFields(Engine::Injector& in) override;
    /// Dresses at once when the configuration has biomes.
    void Inject() override;
    /// Shows or hides the object and gives it the biome's override material.
    void HandleBiomeFooliage();
    /// Whether this vegetation grows in `entry`.
    bool IsEnabled(const BiomeEntry& entry) const;
    /// The override material of this vegetation in `entry` (none keeps the authored one).
    const std::shared_ptr<Engine::Material>& PickOverrideMaterial(const BiomeEntry& entry) const;

private:
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
};

/// Ground or water: takes the biome's material (the boss water on boss levels), at injection or at every
/// level load.
class BiomeMaterialChanger : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: water or terrain.
    TerrainPart terrainPart = TerrainPart::Terrain;
    /// Authored: every renderer below the object, else only its own.
    bool isRecursive = false;
    /// Authored: dress at injection instead of at the next level load.
    bool instantChange = true;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;
    /// Gives the picked material to the renderers; each change also becomes the level's terrain material.
    void ChangeMaterials();
    /// The biome's material for this part (none without biomes).
    std::shared_ptr<Engine::Material> PickMaterial() const;

private:
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Engine::Subscription _levelLoaded;
};

/// A terrain piece (rock, cliff, hill) that wears the level's shared terrain material.
class SharedTerrainMaterialTarget : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: every renderer below the object, else only its own.
    bool withChildren = true;

    void InjectFields(Engine::Injector& in) override;
    /// Copies the material now and follows later level loads (only without biomes).
    void Inject() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Gives the level's shared terrain material to the renderers; nothing when there is none.
    void SetupMaterial();

private:
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Engine::Subscription _levelLoaded;
};

}  // namespace Corvane

BB_ENUM(Corvane::TreeType, Tree, Palm);
BB_ENUM(Corvane::TerrainPart, Water, Terrain);
