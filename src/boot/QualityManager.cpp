/*
 * Turns the configuration's shadow flag into the engine's global shadow setting. Inject fetches
 * the configuration once and keeps it, so SetQualityLevel reapplies that same flag later.
 */
#include "boot/QualityManager.h"

#include "engine/di/Injector.h"
#include "engine/render/RenderSettings.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

namespace Corvane {

void QualityManager::InjectFields(Engine::Injector& in) { in.Get(_abManager); }

void QualityManager::Inject() {
    _config = _abManager->GetCurrentConfig();
    SetupShadows();
}

void QualityManager::SetupShadows() {
    // No configuration, as before Inject, counts as shadows off.
    const bool shadows = _config && _config->shadows;
    Engine::QualitySettings::shadows = shadows ? Engine::ShadowQuality::HardOnly : Engine::ShadowQuality::Disable;
}

void QualityManager::SetQualityLevel(int level) {
    Engine::QualitySettings::SetQualityLevel(level);
    SetupShadows();
}

}  // namespace Corvane
