// Composition of the publisher services: the local providers in the project context, the game's services
// over them in the game scenes.
#pragma once

#include "boot/installers/AssetInstaller.h"
#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace Corvane {

/// Component of the project context's object. Binds the run's ad provider (the panels with a screen, the
/// headless policy otherwise or when `--ads` asks for one), the house cross-promotion card, the achievement
/// toast and window, the analytics file in the data folder, the clock, the build settings and the OmbrixSdk over them.
/// The panel components are added to its own object, so they live as long as the program.
class PublisherInstaller : public Engine::Component, public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;
};

/// Asset installer of the game scenes: the ads, rewarded-offer, analytics and cross-promotion services.
class PublisherSceneInstaller : public AssetInstaller {
public:
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
