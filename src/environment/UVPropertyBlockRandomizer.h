// Brick variants: every brick of a castle picks one of the 16 cells of its material's texture atlas from a
// noise function of its world position, so walls do not repeat and a brick always looks the same in place.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/PropertySheet.h"

namespace Corvane {

class LevelManager;
class OmbrixABManager;
struct CastleMaterialsConfig;

/// Configuration asset: which materials carry the atlas and how a position picks a cell.
struct UVRandomizerConfig {
    virtual ~UVRandomizerConfig() = default;
    /// Name of the shader whose materials carry the atlas of brick variants.
    std::string uvMapShader = "toon";
    /// Atlas cell for a world position, in 0 .. maxFrames - 1.
    virtual int GetFrame(glm::vec3 position, int maxFrames) const = 0;
};

/// Cells follow improved Perlin noise: neighbouring bricks tend to share a look, in patches.
struct PerlinNoiseRandomizer : UVRandomizerConfig {
    /// Noise-space offset.
    glm::vec3 origin{0.0f};
    /// Noise-space units per world unit.
    float scale = 1.0f;
    int GetFrame(glm::vec3 position, int maxFrames) const override;
};

/// Cells follow a hash of the exact position bits: every brick independent of its neighbours.
struct WhiteNoiseRandomizer : UVRandomizerConfig {
    int GetFrame(glm::vec3 position, int maxFrames) const override;
};

/// On a castle root: the default brick material and the variant of each brick, set at injection.
class UVPropertyBlockRandomizer : public Engine::Component, public Engine::Injectable {
public:
    /// Number of cells of the brick atlas.
    static constexpr int kFrames = 16;

    /// Authored: the brick colours this castle was authored for; with them the authored variants stay.
    std::shared_ptr<CastleMaterialsConfig> defaultColors;
    /// Authored: the noise that picks the variants.
    std::shared_ptr<UVRandomizerConfig> config;

    void InjectFields(Engine::Injector& in) override;
    /// Gives unstyled bricks the default material and, for other brick colours, re-rolls the variants.
    void Inject() override;
    /// The same with `abManager` given by the caller (a randomizer added to a castle after it was built).
    void Inject(OmbrixABManager& abManager);
    /// Runs Randomize with the authored config again.
    void RandomizeBricks();
    /// Gives every renderer of an atlas material the variant of its position.
    void Randomize(const UVRandomizerConfig& setup);
    /// The shared overrides of one cell ("_Frame" = `frame`), made on first use.
    const Engine::MaterialPropertyBlock& GetBlockCached(int frame);

private:
    OmbrixABManager* _abManager = nullptr;
    std::map<int, Engine::MaterialPropertyBlock> _propBlocks;
};

/// On an environment: the castle that stands in it gets its brick variants when the level has loaded, so
/// castle files need no randomizer of their own (one a castle carries itself is left to do its work).
class CastleBrickVariants : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the noise that picks the variants.
    std::shared_ptr<UVRandomizerConfig> config;

    void InjectFields(Engine::Injector& in) override;
    /// Follows the level loads.
    void Inject() override;
    void OnDestroy() override;
    /// Adds a randomizer with `config` to the loaded castle, unless it has one.
    void DressCastle();

private:
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Engine::Subscription _levelLoaded;
};

}  // namespace Corvane
