// Small views of the aiming panel that take their look from the current configuration.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Engine {
class CanvasGroup;
}

namespace Corvane {

class OmbrixABManager;

/// The aim cursor: shows the configuration's `cursorSprite` when it names one.
class AimCursorView : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    OmbrixABManager* _abManager = nullptr;
};

/// The aim lines: the configuration's `aimSprite`, or hidden (alpha 0) when it names none.
class AimLinesView : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    OmbrixABManager* _abManager = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
};

/// The "tap to shoot" hint: shown exactly when the configuration aims by taps.
class TapToShootTextView : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    OmbrixABManager* _abManager = nullptr;
};

}  // namespace Corvane
