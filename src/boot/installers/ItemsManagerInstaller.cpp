/*
 * Registers ItemsManager under its own class, without arguments, so nothing about the inventory is
 * authored on this installer.
 */
#include "boot/installers/ItemsManagerInstaller.h"

#include "boosters/ItemsManager.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"

BB_REFLECT(Corvane::ItemsManagerInstaller) { t.Base<Corvane::AssetInstaller>(); }

namespace Corvane {

void ItemsManagerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<ItemsManager>().AsSingle().NonLazy();
}

}  // namespace Corvane
