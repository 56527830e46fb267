// Binds the shadow-quality service.
#pragma once

#include "boot/installers/AssetInstaller.h"

namespace Corvane {

/// QualityManager, single and eager.
class QualityInstaller : public AssetInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
