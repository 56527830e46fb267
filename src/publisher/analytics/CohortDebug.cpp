/*
 * Passes on two developer actions: one goes straight to the SDK, the other reads the SDK's cohort
 * and hands it to m_OmbrixAbManager.
 */
#include "publisher/analytics/CohortDebug.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "game/OmbrixABManager.h"
#include "publisher/OmbrixSdk.h"

BB_REFLECT(Corvane::CohortDebug) {}

namespace Corvane {

void CohortDebug::InjectFields(Engine::Injector& in) {
    in.Get(m_OmbrixAbManager);
    in.Get(_sdk);
}

void CohortDebug::OpenDebugMenu() { _sdk->ShowCohortDebugMenu(); }

void CohortDebug::ChangePlayerCohort() {
    const std::string cohort = _sdk->GetPlayerCohort();
    // Returning here keeps ForceConfig from being called with an empty name.
    if (cohort.empty()) {
        Engine::Log::Warning("cohort debug: the player has no cohort; nothing is forced");
        return;
    }
    m_OmbrixAbManager->ForceConfig(cohort);
}

}  // namespace Corvane
