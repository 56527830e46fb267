/*
 * Makes a scene camera injectable under an authored tag, so that several cameras of the same type
 * can be told apart.
 */
#include "cameras/CameraInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "engine/di/DiError.h"
#include "engine/render/Camera.h"

BB_REFLECT(Corvane::CameraInstaller) { t.Field("injectionTag", &Corvane::CameraInstaller::injectionTag).Required(); }

namespace Corvane {

void CameraInstaller::InstallBindings(Engine::Container& container) {
    auto* camera = GetComponent<Engine::Camera>();
    // Stops the install with the node's name in the message instead of binding a null camera that
    // would fail later in some user.
    if (!camera) throw Engine::DiError("CameraInstaller on '" + GetGameObject().GetName() + "' has no camera");
    container.Bind<Engine::Camera>().WithId(injectionTag).FromInstance(camera).NonLazy();
}

}  // namespace Corvane
