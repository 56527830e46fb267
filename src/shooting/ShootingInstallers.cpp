/*
 * Each installer binds one component type to the instance on the installer's own GameObject, so
 * the two have to sit on the same object.
 */
#include "shooting/ShootingInstallers.h"

#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "shooting/CannonController.h"
#include "shooting/TrajectoryManager.h"

// The empty body registers the type without exposing any authored fields.
BB_REFLECT(Corvane::CannonInstaller) {}
BB_REFLECT(Corvane::TrajectoryManagerInstaller) {}

namespace Corvane {

void CannonInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<CannonController>().FromComponent(GetGameObject());
}

void TrajectoryManagerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<TrajectoryManager>().FromComponent(GetGameObject());
}

}  // namespace Corvane
