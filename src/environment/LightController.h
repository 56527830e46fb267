// The switch between the play scene's directional light and the level map's own light (one light is
// active at a time: the renderer lights everything with the first active one).
#pragma once

#include "engine/di/Injectable.h"

namespace Engine {
class Light;
}

namespace Corvane {

/// Service bound by DirectionLightMonoInstaller with the play light.
class LightController : public Engine::Injectable {
public:
    /// The level map's light, handed over by the map when it is built.
    Engine::Light* MapLight = nullptr;

    void InjectFields(Engine::Injector& in) override;
    /// The play light's object is active exactly when `enable`, the map light's exactly when not.
    void EnableDefaultLight(bool enable);
    /// The play light.
    Engine::Light* DefaultLight() const { return _light; }

private:
    Engine::Light* _light = nullptr;
};

}  // namespace Corvane
