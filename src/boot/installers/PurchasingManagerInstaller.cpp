/*
 * Registers PurchasingManager under its own class, with no arguments and no authored fields added
 * to those of the base installer.
 */
#include "boot/installers/PurchasingManagerInstaller.h"

#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "progression/PurchasingManager.h"

BB_REFLECT(Corvane::PurchasingManagerInstaller) { t.Base<Corvane::AssetInstaller>(); }

namespace Corvane {

void PurchasingManagerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<PurchasingManager>().AsSingle().NonLazy();
}

}  // namespace Corvane
