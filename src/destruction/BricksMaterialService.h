// The brick look of the level: every brick shares one material whose textures are swapped per level.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Material;
}

namespace Corvane {

class LevelManager;
class SaveManager;

/// Copies the three textures of the level's brick material ("_MainTex", "_Ramp", "_RimRamp") into the
/// material all bricks render with, whenever a level loads (and at start, for the saved level).
class BricksMaterialService : public Engine::Injectable {
public:
    /// `bricksActiveMaterial` is the material every brick renders with.
    explicit BricksMaterialService(std::shared_ptr<Engine::Material> bricksActiveMaterial);
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

    /// Copies the three textures of `newMaterial` (only read) into the active material; nothing else changes.
    void SetMaterial(const Engine::Material* newMaterial);
    /// The look of `level`.
    void OnLevelLoaded(int level);

private:
    std::shared_ptr<Engine::Material> _bricksActiveMaterial;
    LevelManager* _levelManager = nullptr;
    SaveManager* _saveManager = nullptr;
    int _MainTex = -1;
    int _Ramp = -1;
    int _RimRamp = -1;
    Engine::Subscription _levelLoaded;
};

}  // namespace Corvane
