/*
 * Turns a brick's world position into an atlas cell and passes it to the renderer through the
 * "_Frame" property, leaving the shared material itself unmodified. After a level load,
 * CastleBrickVariants adds a randomizer to a castle that lacks one, hands it the noise config and
 * injects it. The randomizer first assigns the default material, then asks the config's GetFrame
 * for the cell of each renderer whose shader matches. That order matters, because the shader test
 * looks at the material assigned just before.
 */
#include "environment/UVPropertyBlockRandomizer.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/hash/Perlin.h"
#include "common/hash/XXHash.h"
#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfigs.h"

BB_REFLECT(Corvane::UVRandomizerConfig) { t.Field("uvMapShader", &Corvane::UVRandomizerConfig::uvMapShader); }
BB_REFLECT(Corvane::PerlinNoiseRandomizer) {
    t.Base<Corvane::UVRandomizerConfig>()
        .Field("origin", &Corvane::PerlinNoiseRandomizer::origin)
        .Field("scale", &Corvane::PerlinNoiseRandomizer::scale);
}
BB_REFLECT(Corvane::WhiteNoiseRandomizer) { t.Base<Corvane::UVRandomizerConfig>(); }
BB_REFLECT(Corvane::CastleBrickVariants) { t.Field("config", &Corvane::CastleBrickVariants::config); }
BB_REFLECT(Corvane::UVPropertyBlockRandomizer) {
    t.Field("defaultColors", &Corvane::UVPropertyBlockRandomizer::defaultColors)
        .Field("config", &Corvane::UVPropertyBlockRandomizer::config);
}

namespace Corvane {

namespace {

/// The float's bit pattern, with both zeros equal and every NaN one pattern.
int32_t BrickVariantFloatHash(float value) {
    // Negative zero compares equal to zero but has its sign bit set, so without this line the two
    // would hash to different cells.
    if (value == 0.0f) return 0;
    if (std::isnan(value)) return 0x7F800000;
    return std::bit_cast<int32_t>(value);
}

// Ignores case in the name: "Brick_01" and "BRICKS" match, "bric" is too short.
bool StartsWithBrick(std::string_view name) {
    constexpr std::string_view prefix = "brick";
    if (name.size() < prefix.size()) return false;
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(name[i]))) != prefix[i]) return false;
    return true;
}

}  // namespace

int PerlinNoiseRandomizer::GetFrame(glm::vec3 p, int maxFrames) const {
    const float n = Perlin::Noise(origin.x + p.x * scale, origin.y + p.y * scale, origin.z + p.z * scale);
    // A position that is not a number gives no noise; noise reaches ±1 only in theory, and the clamp keeps
    // a frame inside the atlas even then.
    if (!std::isfinite(n)) return 0;
    // The sign is folded away, so noise of -0.4 and 0.4 with 16 frames both give 6.4 and thus cell
    // 6. Noise of exactly 1 would give 16, which the next line brings down to 15.
    const int frame = static_cast<int>(std::fabs(n * static_cast<float>(maxFrames)));
    return std::min(frame, maxFrames - 1);
}

int WhiteNoiseRandomizer::GetFrame(glm::vec3 p, int maxFrames) const {
    static const XXHash hash(4);  // one hash function shared by every instance
    // The shifts make the axes count differently, so swapped coordinates give different keys:
    // (1,0,0) yields 0x3F800000, (0,1,0) yields 0xFE000000 and (0,0,1) yields 0x0FE00000. Exact
    // bits are used, so even a tiny move can change the cell.
    const int32_t key = BrickVariantFloatHash(p.x) ^ (BrickVariantFloatHash(p.y) << 2) ^ (BrickVariantFloatHash(p.z) >> 2);
    const uint32_t h = hash.GetHash(key);
    // The modulo is done unsigned so that hashes with the top bit set cannot give a negative cell;
    // maxFrames must be above zero.
    return static_cast<int>(h % static_cast<uint32_t>(maxFrames));
}

void UVPropertyBlockRandomizer::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void UVPropertyBlockRandomizer::Inject() {
    // Drops the cached blocks of an earlier injection, which also ends the validity of references
    // that GetBlockCached returned.
    _propBlocks.clear();
    const auto& gameConfig = _abManager->GetCurrentConfig();
    if (!gameConfig || !gameConfig->castleMaterialsConfig) return;
    const auto& colours = gameConfig->castleMaterialsConfig;
    std::vector<Engine::MeshRenderer*> renderers;
    GetGameObject().GetComponentsInChildren(renderers, true);
    if (const auto& active = colours->defaultActiveMaterial)
        for (Engine::MeshRenderer* renderer : renderers) {
            const auto& shared = renderer->GetSharedMaterial();
            // Replaces missing materials and those named as bricks; parts with other material
            // names keep their own look.
            if (!shared || StartsWithBrick(shared->Name())) renderer->SetSharedMaterial(active);
        }
    // Compares the config objects by identity, not by content. A randomizer added at run time has
    // null defaultColors, so it passes this test and rolls its variants whenever it has a config.
    if (colours != defaultColors && config) Randomize(*config);
}

void UVPropertyBlockRandomizer::Inject(OmbrixABManager& abManager) {
    _abManager = &abManager;
    Inject();
}

void UVPropertyBlockRandomizer::RandomizeBricks() {
    if (config) Randomize(*config);
}

void UVPropertyBlockRandomizer::Randomize(const UVRandomizerConfig& setup) {
    // Looked up once and kept for all instances, since the name never changes.
    static const int frameId = Engine::PropertySheet::PropertyToID("_Frame");
    std::vector<Engine::MeshRenderer*> renderers;
    GetGameObject().GetComponentsInChildren(renderers, true);
    for (Engine::MeshRenderer* renderer : renderers) {
        const auto& shared = renderer->GetSharedMaterial();
        // Skips whatever does not carry the atlas; the shader name must match exactly, including
        // case.
        if (!shared || !shared->GetShader() || shared->GetShader()->Name() != setup.uvMapShader) continue;
        const int frame = setup.GetFrame(renderer->GetTransform().GetPosition(), kFrames);
        if (!renderer->HasPropertyBlock()) {
            // Renderers without overrides draw on the same cached block per cell, so a whole
            // castle needs at most 16 of them.
            renderer->SetPropertyBlock(GetBlockCached(frame));
            continue;
        }
        // A brick with its own tint keeps it: only its cell changes.
        Engine::MaterialPropertyBlock own;
        renderer->GetPropertyBlock(own);
        own.SetFloat(frameId, static_cast<float>(frame));
        renderer->SetPropertyBlock(own);
    }
}

const Engine::MaterialPropertyBlock& UVPropertyBlockRandomizer::GetBlockCached(int frame) {
    // The map adds an empty block only for a new cell, and the value is written just that once.
    // Map nodes stay in place, so the returned reference survives later insertions.
    auto [it, added] = _propBlocks.try_emplace(frame);
    if (added) it->second.SetFloat("_Frame", static_cast<float>(frame));
    return it->second;
}

// ---------------------------------------------------------------- environment

void CastleBrickVariants::InjectFields(Engine::Injector& in) {
    in.Get(_levelManager);
    in.Get(_abManager);
}

void CastleBrickVariants::Inject() {
    _levelLoaded = _levelManager->OnLevelLoaded.Subscribe([this](int) { DressCastle(); });
}

void CastleBrickVariants::OnDestroy() { _levelLoaded.Reset(); }

void CastleBrickVariants::DressCastle() {
    DestructibleObjectRoot* castle = _levelManager->targetObject;
    // The check for an existing randomizer also keeps a second load event from adding another one
    // to the same castle.
    if (!castle || !config || castle->GetComponent<UVPropertyBlockRandomizer>()) return;
    auto& randomizer = castle->GetGameObject().AddComponent<UVPropertyBlockRandomizer>();
    // Must be set before Inject, which reads it to decide whether to roll variants.
    randomizer.config = config;
    randomizer.Inject(*_abManager);
}

}  // namespace Corvane
