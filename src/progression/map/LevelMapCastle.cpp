/*
 * Shows one castle as either its intact or its ruined model, with a level label and a crown on
 * boss levels. The biome calls InitVisuals and InitLevel when it sets up the map, then changes the
 * model through InitState or, with particles, through BlowUp.
 */
#include "progression/map/LevelMapCastle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfigs.h"

BB_REFLECT(Corvane::LevelMapCastle) {
    t.Field("destroyed", &Corvane::LevelMapCastle::destroyed)
        .Field("normal", &Corvane::LevelMapCastle::normal)
        .Field("crown", &Corvane::LevelMapCastle::crown)
        .Field("number", &Corvane::LevelMapCastle::number);
}

namespace Corvane {

void LevelMapCastle::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

// Drops a pending delayed explosion, whose callback captures `this`.
void LevelMapCastle::OnDestroy() { Engine::TweenManager::Of(GetWorld()).Kill(this); }

void LevelMapCastle::InitLevel(int level) {
    _level = level;
    const auto& config = _abManager->GetCurrentConfig();
    const int interval = config && config->bossConfig ? config->bossConfig->levelsInterval : 0;
    // Without a boss configuration the interval is 0, and testing that first avoids a remainder by
    // zero. With an interval of 5, level 10 gets the crown and level 11 does not.
    if (crown) crown->SetActive(interval > 0 && level % interval == 0);
    if (number) number->text = std::to_string(level);
}

// Looks up the renderer and particles once and keeps them. Blow calls it as well, so an explosion
// doesn't depend on InitVisuals having run.
void LevelMapCastle::Collect() {
    if (_collected) return;
    _collected = true;
    if (normal) _normalCastleVisual = normal->GetComponentInChildren<Engine::MeshRenderer>(true);
    GetGameObject().GetComponentsInChildren(_particleSystems, true);
}

void LevelMapCastle::InitVisuals(const std::shared_ptr<Engine::Material>& material) {
    Collect();
    // A null material means the biome has none to give, and the model keeps its own.
    if (_normalCastleVisual && material) _normalCastleVisual->SetSharedMaterial(material);
}

void LevelMapCastle::InitState(bool isNormal) {
    if (normal) normal->SetActive(isNormal);
    if (destroyed) destroyed->SetActive(!isNormal);
}

void LevelMapCastle::BlowUp(float delay) {
    if (delay <= 0.0f) {
        Blow();
        return;
    }
    // The call carries the castle as its target, which is what lets OnDestroy find and kill it.
    Engine::TweenManager::Of(GetWorld()).DelayedCall(delay, [this] { Blow(); }).SetTarget(this).SetLink(*this);
}

void LevelMapCastle::Blow() {
    Collect();
    for (Engine::ParticleSystem* particles : _particleSystems) particles->Play();
    SetAsDestro();
}

// Without an intact model the answer comes from the ruins: the castle counts as intact unless they
// are showing.
bool LevelMapCastle::IsIntact() const { return normal ? normal->ActiveSelf() : !(destroyed && destroyed->ActiveSelf()); }

bool LevelMapCastle::IsCrowned() const { return crown && crown->ActiveSelf(); }

}  // namespace Corvane
