/*
 * Binds one BoostersManager in the container that runs this installer, without waiting for a first
 * request, and registers the installer under its AssetInstaller base.
 */
#include "boot/installers/BoostersManagerInstaller.h"

#include "boosters/BoostersManager.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"

BB_REFLECT(Corvane::BoostersManagerInstaller) { t.Base<Corvane::AssetInstaller>(); }

namespace Corvane {

void BoostersManagerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<BoostersManager>().AsSingle().NonLazy();
}

}  // namespace Corvane
