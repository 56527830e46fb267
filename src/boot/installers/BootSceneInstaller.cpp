#include "boot/installers/BootSceneInstaller.h"

#include "boot/StorageApplicationEvents.h"
#include "common/storage/PersistentStorage.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "progression/SaveManager.h"

BB_REFLECT(Corvane::BootSceneInstaller) { t.Base<Corvane::AssetInstaller>(); }

namespace Corvane {

void BootSceneInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<Common::PersistentStorage>().AsSingle().NonLazy();
    // The store saves on background pause and on quit; this link owns those subscriptions.
    container.Bind<StorageApplicationEvents>().AsSingle().NonLazy();
    container.Bind<SaveManager>().AsSingle().NonLazy();
}

}  // namespace Corvane
