// Bindings shared by the boot scene and every game scene: the store and the save manager.
#pragma once

#include "boot/installers/AssetInstaller.h"

namespace Corvane {

/// PersistentStorage, then SaveManager, both built when the project context starts.
class BootSceneInstaller : public AssetInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
