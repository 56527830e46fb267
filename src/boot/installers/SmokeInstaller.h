// Binds the rubble smoke service.
#pragma once

#include "boot/installers/AssetInstaller.h"

namespace Corvane {

/// SmokeManager, single and eager.
class SmokeInstaller : public AssetInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
