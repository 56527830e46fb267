/*
 * Adjusts the main camera's depth texture mode after each level load. Config and camera are looked
 * up afresh every time, so a change of either takes effect at the next load. The callback captures
 * the component, which is why OnDestroy drops the subscription.
 */
#include "environment/OmbrixWaterEnableCameraDepth.h"

#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::OmbrixWaterEnableCameraDepth) {}

namespace Corvane {

void OmbrixWaterEnableCameraDepth::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_levelsManager);
}

void OmbrixWaterEnableCameraDepth::Inject() {
    _levelLoaded = _levelsManager->OnLevelLoaded.Subscribe([this](int level) { OnLevelLoaded(level); });
}

void OmbrixWaterEnableCameraDepth::OnDestroy() { _levelLoaded.Reset(); }

void OmbrixWaterEnableCameraDepth::OnLevelLoaded(int /*level*/) {
    const auto& config = _abManager->GetCurrentConfig();
    // A missing config or levels config counts as not reskinned.
    const bool reskinned = config && config->levelsConfig && config->levelsConfig->isVisualResskined;
    Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (!camera) return;
    if (reskinned) {
        // Only the none mode is raised to depth; a camera already in another mode keeps it.
        if (camera->depthTextureMode == Engine::kDepthTextureNone) camera->depthTextureMode = Engine::kDepthTextureDepth;
    } else if (camera->depthTextureMode == Engine::kDepthTextureDepth) {
        camera->depthTextureMode = Engine::kDepthTextureNone;
    }
}

}  // namespace Corvane
