/*
 * Lets scene objects contribute their own components and pools to the container. Two installers
 * bind a component taken from the object they sit on, and one binds dispatchers referenced by
 * authored fields. The pool installer instead has the container create its services, registering
 * two implementations of the same interface.
 */
#include "boot/installers/SceneInstallers.h"

#include "boot/ApplicationEventsManager.h"
#include "common/pools/ObjectPoolManager.h"
#include "common/pools/WorldUIPoolService.h"
#include "common/update/LateUpdateManager.h"
#include "common/update/UpdateManager.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "game/LevelManager.h"

BB_REFLECT(Corvane::ApplicationEventsInstaller) {}
BB_REFLECT(Corvane::LevelInstaller) {}
BB_REFLECT(Corvane::UpdateManagerInstaller) {
    t.Field("updateManager", &Corvane::UpdateManagerInstaller::updateManager).Required();
    t.Field("lateUpdateManager", &Corvane::UpdateManagerInstaller::lateUpdateManager);
}
BB_REFLECT(Corvane::ObjectPoolInstaller) {
    t.Field("objectPoolRoot", &Corvane::ObjectPoolInstaller::objectPoolRoot).Required();
}

namespace Corvane {

void ApplicationEventsInstaller::InstallBindings(Engine::Container& container) {
    // The component is taken from this same object, so the installer and the manager have to be
    // placed together.
    container.Bind<ApplicationEventsManager>().FromComponent(GetGameObject());
}

void LevelInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<LevelManager>().FromComponent(GetGameObject());
}

void UpdateManagerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<Common::UpdateManager>().FromInstance(updateManager);
    // The late dispatcher may be left unset; then no binding exists for it.
    if (lateUpdateManager) container.Bind<Common::LateUpdateManager>().FromInstance(lateUpdateManager);
}

void ObjectPoolInstaller::InstallBindings(Engine::Container& container) {
    // Both pool services are bound as ObjectPoolService, so the id keeps them apart: a request
    // without an id is meant for the ObjectPoolManager below.
    container.Bind<Common::ObjectPoolService>().To<Common::WorldUIPoolService>().AsSingle().WithId("WorldUI");
    container.Bind<Common::ObjectPoolService>()
        .To<Common::ObjectPoolManager>()
        .AsSingle()
        .WithArguments(&objectPoolRoot->GetTransform())
        .NonLazy();
}

}  // namespace Corvane
