// Binds the service that checks and pays prices.
#pragma once

#include "boot/installers/AssetInstaller.h"

namespace Corvane {

/// PurchasingManager, single and eager.
class PurchasingManagerInstaller : public AssetInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
