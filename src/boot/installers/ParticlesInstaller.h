// Binds the particle templates that castle pieces, cannonballs and barrels look up by id.
#pragma once

#include <memory>

#include "boot/installers/AssetInstaller.h"
#include "engine/data/Template.h"

namespace Corvane {

/// Five particle templates, each an instance with the id of its field ("BrickDestroyParticle", ...).
class ParticlesInstaller : public AssetInstaller {
public:
    std::shared_ptr<Engine::Template> brickDestroyParticle;
    std::shared_ptr<Engine::Template> cannonballDestroyParticle;
    std::shared_ptr<Engine::Template> barrelPerfectDestroyParticle;
    std::shared_ptr<Engine::Template> barrelDestroyParticle;
    std::shared_ptr<Engine::Template> waterSplashesParticle;

    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
