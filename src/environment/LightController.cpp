/*
 * Switches two lights as an opposed pair by activating one light's object and deactivating the
 * other's. A null light is skipped, so the remaining one still switches.
 */
#include "environment/LightController.h"

#include "engine/core/GameObject.h"
#include "engine/di/Injector.h"
#include "engine/render/Light.h"

namespace Corvane {

void LightController::InjectFields(Engine::Injector& in) { in.Get(_light); }

void LightController::EnableDefaultLight(bool enable) {
    if (_light) _light->GetGameObject().SetActive(enable);
    if (MapLight) MapLight->GetGameObject().SetActive(!enable);
}

}  // namespace Corvane
