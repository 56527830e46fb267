/*
 * Hands the authored brick material to BricksMaterialService as an argument; the material itself
 * is not bound, so other classes cannot inject it from here.
 */
#include "boot/installers/MaterialsInstaller.h"

#include "destruction/BricksMaterialService.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"

BB_REFLECT(Corvane::MaterialsInstaller) {
    t.Base<Corvane::AssetInstaller>().Field("bricksActiveMaterial", &Corvane::MaterialsInstaller::bricksActiveMaterial).Required();
}

namespace Corvane {

void MaterialsInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<BricksMaterialService>().AsSingle().WithArguments(bricksActiveMaterial).NonLazy();
}

}  // namespace Corvane
