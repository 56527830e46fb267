// Binds the brick-look service with the material every brick renders with.
#pragma once

#include <memory>

#include "boot/installers/AssetInstaller.h"
#include "engine/render/Material.h"

namespace Corvane {

/// BricksMaterialService, single and eager, built with `bricksActiveMaterial`.
class MaterialsInstaller : public AssetInstaller {
public:
    std::shared_ptr<Engine::Material> bricksActiveMaterial;

    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
