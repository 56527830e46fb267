/*
 * Feeds one scaled clock to all ocean materials every frame and copies the first material's wave
 * settings into statics at Awake. WaterTime uses the same formula as Update, so code that computes
 * waves on its own can stay in step with the drawn ones.
 */
#include "environment/WaterManager.h"

#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/render/PropertySheet.h"

BB_REFLECT(Corvane::Seafoam::WaterManager) {
    t.Field("_oceanMaterials", &Corvane::Seafoam::WaterManager::_oceanMaterials);
}

namespace Corvane::Seafoam {

glm::vec4 WaterManager::wavesSpeed{0.0f};
glm::vec4 WaterManager::wavesStrength{0.0f};
glm::vec4 WaterManager::wavesLength{0.0f};
float WaterManager::wavesYScale = 0.0f;

float WaterManager::WaterTime() {
    const Engine::World* world = Engine::World::Current();
    // Without a current world the clock reads 0.
    return world ? static_cast<float>(world->GetTime().time / 20.0) : 0.0f;
}

void WaterManager::Awake() {
    // Resolved before the early return, because Update needs the id even when the first material
    // is null.
    _UTime = Engine::PropertySheet::PropertyToID("_UTime");
    if (_oceanMaterials.empty() || !_oceanMaterials.front()) return;
    const Engine::Material& first = *_oceanMaterials.front();
    wavesSpeed = first.GetVector("_wavesSpeed");
    wavesStrength = first.GetVector("_wavesStrength");
    wavesLength = first.GetVector("_wavesLength");
    wavesYScale = first.GetFloat("_yScale");
}

void WaterManager::Update() {
    // Divided as a double and narrowed afterwards, to lose less precision in long sessions; 30
    // seconds give 1.5.
    const float time = static_cast<float>(GetWorld().GetTime().time / 20.0);
    for (const auto& material : _oceanMaterials)
        if (material) material->SetFloat(_UTime, time);
}

// The id is still -1 if Awake never ran, in which case it is looked up here.
void WaterManager::OnDestroy() {
    // The materials are shared assets: leave them at rest so the next sea starts from the same state.
    const int id = _UTime >= 0 ? _UTime : Engine::PropertySheet::PropertyToID("_UTime");
    for (const auto& material : _oceanMaterials)
        if (material) material->SetFloat(id, 0.0f);
}

}  // namespace Corvane::Seafoam
