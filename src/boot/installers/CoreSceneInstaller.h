// The core services of the game scenes, built in a fixed order when their context starts.
#pragma once

#include "boot/installers/AssetInstaller.h"

namespace Corvane {

/// Single, eager bindings in start-up order.
class CoreSceneInstaller : public AssetInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
