// Two developer actions on the publisher's A/B cohorts.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class OmbrixABManager;
class OmbrixSdk;

/// Scene component whose actions are bound to developer buttons.
class CohortDebug : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;

    /// Opens the SDK's cohort debug menu.
    void OpenDebugMenu();
    /// Forces the configuration named by the SDK's current cohort (wiping the progress and quitting); a
    /// player without a cohort has nothing to force, which is logged.
    void ChangePlayerCohort();

private:
    OmbrixABManager* m_OmbrixAbManager = nullptr;
    OmbrixSdk* _sdk = nullptr;
};

}  // namespace Corvane
