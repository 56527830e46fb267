// Installers that are components of a scene object: they bind that scene's own components.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace Engine {
class GameObject;
}

namespace Corvane {

namespace Common {
class LateUpdateManager;
class UpdateManager;
}  // namespace Common

/// Binds the ApplicationEventsManager on its own object.
class ApplicationEventsInstaller : public Engine::Component, public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

/// Binds the LevelManager on its own object.
class LevelInstaller : public Engine::Component, public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

/// Binds its authored frame dispatchers.
class UpdateManagerInstaller : public Engine::Component, public Engine::Installer {
public:
    Common::UpdateManager* updateManager = nullptr;
    /// Optional second dispatcher, run after the ordinary per-frame work.
    Common::LateUpdateManager* lateUpdateManager = nullptr;
    void InstallBindings(Engine::Container& container) override;
};

/// The pool services: the "WorldUI" one (lazy) and the default ObjectPoolManager under `objectPoolRoot`.
class ObjectPoolInstaller : public Engine::Component, public Engine::Installer {
public:
    Engine::GameObject* objectPoolRoot = nullptr;
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
