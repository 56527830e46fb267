// Installers authored as configuration assets, listed by the contexts that run them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace Corvane {

/// Base of the asset installers; the "type" of the asset file names the concrete installer.
class AssetInstaller : public Engine::Installer {};

/// On a root object of a scene (or of the project context): the asset installers its context runs, in
/// order, before the installer components of the scene.
class ContextInstallers : public Engine::Component {
public:
    std::vector<std::shared_ptr<AssetInstaller>> installers;
    /// Scene whose context this scene's context falls back to (its services are shared); "" for the
    /// project context. The parent scene must be loaded first.
    std::string parentScene;
};

}  // namespace Corvane
