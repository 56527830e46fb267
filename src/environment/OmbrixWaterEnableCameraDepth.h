// Gives the main camera a depth texture when the reskinned visuals (whose water needs scene depth) are on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class LevelManager;
class OmbrixABManager;

/// Re-applied at every level load.
class OmbrixWaterEnableCameraDepth : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

    /// Switches the main camera's depth texture on for reskinned visuals, off (only from exactly depth)
    /// otherwise.
    void OnLevelLoaded(int level);

private:
    OmbrixABManager* _abManager = nullptr;
    LevelManager* _levelsManager = nullptr;
    Engine::Subscription _levelLoaded;
};

}  // namespace Corvane
