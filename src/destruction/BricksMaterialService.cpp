/*
 * Gives the bricks the look of the current level by overwriting textures inside one shared
 * material. Inject subscribes to level loads and applies the saved level at once; both paths end
 * in SetMaterial. The property ids are looked up once in the constructor and reused for reading
 * and writing.
 */
#include "destruction/BricksMaterialService.h"

#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "game/LevelManager.h"
#include "progression/SaveManager.h"

namespace Corvane {

BricksMaterialService::BricksMaterialService(std::shared_ptr<Engine::Material> bricksActiveMaterial)
    : _bricksActiveMaterial(std::move(bricksActiveMaterial)),
      _MainTex(Engine::PropertySheet::PropertyToID("_MainTex")),
      _Ramp(Engine::PropertySheet::PropertyToID("_Ramp")),
      _RimRamp(Engine::PropertySheet::PropertyToID("_RimRamp")) {}

void BricksMaterialService::InjectFields(Engine::Injector& in) {
    in.Get(_levelManager);
    in.Get(_saveManager);
}

void BricksMaterialService::Inject() {
    _levelLoaded = _levelManager->OnLevelLoaded.Subscribe([this](int level) { OnLevelLoaded(level); });
    // SetMaterial reads the textures during the call and keeps no pointer, so a raw one is enough.
    SetMaterial(_levelManager->GetBricksMaterial(_saveManager->CurrentLevel()).get());
}

void BricksMaterialService::OnLevelLoaded(int level) { SetMaterial(_levelManager->GetBricksMaterial(level).get()); }

void BricksMaterialService::SetMaterial(const Engine::Material* newMaterial) {
    // Without a source material the previous level's textures stay in place.
    if (!newMaterial || !_bricksActiveMaterial || newMaterial == _bricksActiveMaterial.get()) return;
    _bricksActiveMaterial->SetTexture(_MainTex, newMaterial->GetTexture(_MainTex));
    _bricksActiveMaterial->SetTexture(_Ramp, newMaterial->GetTexture(_Ramp));
    _bricksActiveMaterial->SetTexture(_RimRamp, newMaterial->GetTexture(_RimRamp));
}

}  // namespace Corvane
