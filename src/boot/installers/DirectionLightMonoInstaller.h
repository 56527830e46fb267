// Binds the play scene's directional light and the light switch.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace Engine {
class Light;
}

namespace Corvane {

/// On the play light's object: binds its authored `light` and LightController (single, eager).
class DirectionLightMonoInstaller : public Engine::Component, public Engine::Installer {
public:
    /// The play light.
    Engine::Light* light = nullptr;
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
