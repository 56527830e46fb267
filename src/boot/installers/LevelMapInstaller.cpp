/*
 * Registers LevelMapController under its own class; the asset adds no authored fields to those of
 * its base.
 */
#include "boot/installers/LevelMapInstaller.h"

#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "progression/map/LevelMapController.h"

BB_REFLECT(Corvane::LevelMapInstaller) { t.Base<Corvane::AssetInstaller>(); }

namespace Corvane {

void LevelMapInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<LevelMapController>().AsSingle().NonLazy();
}

}  // namespace Corvane
