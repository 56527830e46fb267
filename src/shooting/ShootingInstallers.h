// Scene installers of the shooting components: each binds the component on its own scene object.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace Corvane {

/// Binds the CannonController on its own object.
class CannonInstaller : public Engine::Component, public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

/// Binds the TrajectoryManager on its own object.
class TrajectoryManagerInstaller : public Engine::Component, public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
