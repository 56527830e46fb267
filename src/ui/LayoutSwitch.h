// Keeps an object of the interface only in the layout it was drawn for (GameConfig.shouldUseNewUI).
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Corvane {
class OmbrixABManager;
}

namespace Corvane::UI {

/// Deactivates its object when the configuration's layout is not `newUI`. It acts at injection, before any
/// component of the object wakes, so a screen of the other layout never registers or listens.
class LayoutSwitch : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: true on the newer layout's objects, false on the classic layout's.
    bool newUI = false;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    OmbrixABManager* _abManager = nullptr;
};

}  // namespace Corvane::UI
