/*
 * Shows one biome's progress by passing states and explosions to its castles and by showing or
 * fading its clouds. InitVisuals has to run first, since it collects the castles and clouds and
 * builds the timeline the other methods work on. InitState then sets a still picture, while
 * BlowUp, BiomeCompleted and UnlockBiome animate the change at an opening. The unlock timeline is
 * built once and replayed.
 */
#include "progression/map/LevelMapBiome.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "environment/BiomeConfig.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/map/LevelMapCastle.h"

BB_REFLECT(Corvane::LevelMapBiome) {
    t.Field("biomeCameraTransform", &Corvane::LevelMapBiome::biomeCameraTransform)
        .Field("cloudsRoot", &Corvane::LevelMapBiome::cloudsRoot)
        .Field("explodeParticle", &Corvane::LevelMapBiome::explodeParticle);
}

namespace Corvane {

void LevelMapBiome::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void LevelMapBiome::OnDestroy() {
    _unlockSequence.Kill();
    // Kills the delayed burst and the cloud tweens from Restore, which carry this biome as their
    // target and would otherwise call back into it.
    Engine::TweenManager::Of(GetWorld()).Kill(this);
}

// Can run again for a new pass through the map, so both lists are emptied before they are filled.
// A biome given `level` = 6 with five castles labels them 6 to 10 and leaves 11 for the next
// biome.
void LevelMapBiome::InitVisuals(int biome, int& level) {
    _myBiome = biome;
    _castles.clear();
    GetGameObject().GetComponentsInChildren(_castles, true);
    _clouds.clear();
    if (cloudsRoot) cloudsRoot->GetComponentsInChildren(_clouds, true);
    // Has to follow the collection of the clouds, because the timeline gets one fade for each of
    // them.
    BuildUnlockSequence();
    std::shared_ptr<Engine::Material> material;
    const auto& config = _abManager->GetCurrentConfig();
    // An index outside the configured biomes leaves `material` null, and the castles then keep the
    // material they have.
    if (config && config->biomeConfig && biome >= 0 && biome < static_cast<int>(config->biomeConfig->biomes.size()))
        material = config->biomeConfig->biomes[static_cast<size_t>(biome)].mapMat;
    for (LevelMapCastle* castle : _castles) {
        castle->InitVisuals(material);
        castle->InitLevel(level++);
    }
}

void LevelMapBiome::BuildUnlockSequence() {
    if (_unlockSequence.IsActive()) return;
    auto& tweens = Engine::TweenManager::Of(GetWorld());
    _unlockSequence = tweens.NewSequence();
    _unlockSequence.AppendInterval(kUnlockDelay);
    // The fades are inserted at the same time, so all clouds vanish together from 2.0 to 2.5
    // seconds. The callback appended after them then switches the layer off.
    for (Engine::SpriteRenderer* cloud : _clouds)
        _unlockSequence.Insert(kUnlockDelay, tweens.To([cloud] { return cloud->color.a; },
                                                        [cloud](float a) { cloud->color.a = a; }, 0.0f, 0.5f));
    _unlockSequence.AppendCallback([this] {
        if (cloudsRoot) cloudsRoot->SetActive(false);
    });
    // Without auto-kill the finished timeline stays usable for Restart and Rewind. It is paused so
    // that building it doesn't start the fade.
    _unlockSequence.SetAutoKill(false).SetLink(GetGameObject()).Pause();
}

void LevelMapBiome::InitState(int currentBiome, int currentLevel) {
    if (cloudsRoot) {
        const bool reached = currentBiome >= _myBiome;
        cloudsRoot->SetActive(!reached);
        // An earlier fade may have left the clouds at alpha 0, so showing the layer alone could
        // leave it invisible.
        if (!reached)
            for (Engine::SpriteRenderer* cloud : _clouds) cloud->color.a = 1.0f;
    }
    for (int k = 0; k < CastleCount(); ++k) {
        // For biome 2, a current biome of 1 leaves every castle intact and 3 puts them all in
        // ruins. At current biome 2 with `currentLevel` 3, castles 0 to 2 are ruins and the rest
        // stand.
        const bool intact = _myBiome > currentBiome || (_myBiome == currentBiome && k >= currentLevel);
        _castles[static_cast<size_t>(k)]->InitState(intact);
    }
}

void LevelMapBiome::BlowUp(int current, int count, float delay) {
    if (count > 1) {
        // With `current` 4, `count` 3 and `delay` 1, castles 1 and 2 fall together after 1 second
        // and castle 3 after 2.5. A count reaching back past the first castle starts at 0.
        for (int i = std::max(0, current - count); i <= current - 2; ++i)
            if (LevelMapCastle* castle = GetCastle(i)) castle->BlowUp(delay);
        delay += kBlowInterval;
    }
    if (LevelMapCastle* last = GetCastle(current - 1)) last->BlowUp(delay);
}

// Swaps the models at once, without particles, unlike BlowUp.
void LevelMapBiome::SetDestroyed() {
    for (LevelMapCastle* castle : _castles) castle->SetAsDestro();
}

void LevelMapBiome::Restore() {
    for (LevelMapCastle* castle : _castles) castle->SetAsNew();
    if (!cloudsRoot) return;
    // The timeline is set back before the layer is switched on, so that its fade doesn't compete
    // with the tweens that bring the clouds back.
    _unlockSequence.Rewind();
    cloudsRoot->SetActive(true);
    auto& tweens = Engine::TweenManager::Of(GetWorld());
    for (Engine::SpriteRenderer* cloud : _clouds)
        tweens.To([cloud] { return cloud->color.a; }, [cloud](float a) { cloud->color.a = a; }, 1.0f, 0.1f)
            .SetTarget(this)
            .SetLink(GetGameObject());
}

void LevelMapBiome::BiomeCompleted() {
    Engine::TweenManager::Of(GetWorld()).DelayedCall(1.0f, [this] { PlayExplode(); }).SetTarget(this).SetLink(*this);
}

void LevelMapBiome::UnlockBiome() {
    // The timeline ends by switching the layer off, so it has to be on again for the fade to be
    // seen.
    if (cloudsRoot) cloudsRoot->SetActive(true);
    _unlockSequence.Restart();
}

LevelMapCastle* LevelMapBiome::GetCastle(int index) const {
    if (index < 0 || index >= CastleCount()) return nullptr;
    return _castles[static_cast<size_t>(index)];
}

void LevelMapBiome::PlayExplode() {
    if (explodeParticle) explodeParticle->Play();
}

bool LevelMapBiome::CloudsShown() const { return cloudsRoot && cloudsRoot->ActiveSelf(); }

}  // namespace Corvane
