/*
 * Registers QualityManager under its own class; no quality setting is authored on the installer or
 * passed to the service.
 */
#include "boot/installers/QualityInstaller.h"

#include "boot/QualityManager.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"

BB_REFLECT(Corvane::QualityInstaller) { t.Base<Corvane::AssetInstaller>(); }

namespace Corvane {

void QualityInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<QualityManager>().AsSingle().NonLazy();
}

}  // namespace Corvane
