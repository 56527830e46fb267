// Scene installer of a camera: binds the camera on its node under an identifier.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace Corvane {

/// On a camera's node: binds its Engine::Camera under `injectionTag` (e.g. "MainCamera", "UICamera").
class CameraInstaller : public Engine::Component, public Engine::Installer {
public:
    /// Identifier the camera is bound under.
    std::string injectionTag;

    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
