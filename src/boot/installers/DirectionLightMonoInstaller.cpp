/*
 * Publishes the authored scene light as an existing instance, then registers LightController, so
 * the light is already bound when the controller is built.
 */
#include "boot/installers/DirectionLightMonoInstaller.h"

#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "engine/render/Light.h"
#include "environment/LightController.h"

BB_REFLECT(Corvane::DirectionLightMonoInstaller) {
    // InstallBindings passes the pointer on without a null check, so the field has to be set.
    t.Field("light", &Corvane::DirectionLightMonoInstaller::light).Required();
}

namespace Corvane {

void DirectionLightMonoInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<Engine::Light>().FromInstance(light);
    container.Bind<LightController>().AsSingle().NonLazy();
}

}  // namespace Corvane
