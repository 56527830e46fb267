// Binds the booster inventory.
#pragma once

#include "boot/installers/AssetInstaller.h"

namespace Corvane {

/// ItemsManager, single and eager.
class ItemsManagerInstaller : public AssetInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
