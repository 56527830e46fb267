// Keeps a camera on the aiming view: at the cannon's aim camera marker, looking at the castle's pivot.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class CannonController;
class LevelManager;

/// Put on the main camera of a scene without camera rigs (tests, bots, the plain game scene): the view the
/// player aims from, kept where the cannon controller places its marker.
class AimCameraRig : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void LateUpdate() override;

private:
    CannonController* _cannonController = nullptr;
    LevelManager* _levelManager = nullptr;
};

}  // namespace Corvane
