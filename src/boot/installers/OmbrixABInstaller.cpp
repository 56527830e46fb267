/*
 * Makes the authored configurations injectable and then registers the two services of the tuning.
 * The assets are bound as plain pointers while this installer keeps the shared ownership, so it
 * has to live as long as their users.
 */
#include "boot/installers/OmbrixABInstaller.h"

#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"

BB_REFLECT(Corvane::OmbrixABInstaller) {
    using O = Corvane::OmbrixABInstaller;
    t.Base<Corvane::AssetInstaller>();
    t.Field("testConfig", &O::testConfig).Field("editorConfig", &O::editorConfig);
    t.Field("configMap", &O::configMap).Required();
}

namespace Corvane {

void OmbrixABInstaller::InstallBindings(Engine::Container& container) {
    // Without the asset there is no binding at all, rather than a null one; the same holds for the
    // editor configuration below.
    if (testConfig) container.Bind<TestLevelConfig>().FromInstance(testConfig.get());
    if (editorConfig) container.Bind<GameConfig>().FromInstance(editorConfig.get());
    container.Bind<OmbrixABConfigMap>().FromInstance(configMap.get());
    container.Bind<OmbrixMarketingConfig>().AsSingle().NonLazy();
    container.Bind<OmbrixABManager>().AsSingle().NonLazy();
}

}  // namespace Corvane
