// Binds the authored map of pool prewarm counts.
#pragma once

#include <memory>

#include "boot/installers/AssetInstaller.h"

namespace Corvane {

namespace Common {
struct PrewarmMapConfig;
}

/// Its prewarm map as an instance.
class PrewarmAssetsInstaller : public AssetInstaller {
public:
    std::shared_ptr<Common::PrewarmMapConfig> prewarmMapConfig;

    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
