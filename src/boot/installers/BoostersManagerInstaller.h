// Binds the service that holds the booster of the next shot.
#pragma once

#include "boot/installers/AssetInstaller.h"

namespace Corvane {

/// BoostersManager, single and eager.
class BoostersManagerInstaller : public AssetInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
