// Binds the level map's relay service.
#pragma once

#include "boot/installers/AssetInstaller.h"

namespace Corvane {

/// LevelMapController, single and eager.
class LevelMapInstaller : public AssetInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
