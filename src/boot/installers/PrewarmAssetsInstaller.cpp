/*
 * Publishes the authored prewarm map when one is set; without it no binding is made, so a user of
 * the map has to cope with its absence.
 */
#include "boot/installers/PrewarmAssetsInstaller.h"

#include "common/pools/PrewarmConfig.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"

BB_REFLECT(Corvane::PrewarmAssetsInstaller) {
    t.Base<Corvane::AssetInstaller>().Field("prewarmMapConfig", &Corvane::PrewarmAssetsInstaller::prewarmMapConfig);
}

namespace Corvane {

void PrewarmAssetsInstaller::InstallBindings(Engine::Container& container) {
    if (prewarmMapConfig) container.Bind<Common::PrewarmMapConfig>().FromInstance(prewarmMapConfig.get());
}

}  // namespace Corvane
