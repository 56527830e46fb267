/*
 * Registers SmokeManager under its own class, with no arguments and no authored smoke settings on
 * the installer.
 */
#include "boot/installers/SmokeInstaller.h"

#include "destruction/SmokeManager.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"

BB_REFLECT(Corvane::SmokeInstaller) { t.Base<Corvane::AssetInstaller>(); }

namespace Corvane {

void SmokeInstaller::InstallBindings(Engine::Container& container) { container.Bind<SmokeManager>().AsSingle().NonLazy(); }

}  // namespace Corvane
