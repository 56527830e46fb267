/*
 * Hands the authored pool configuration to the injected pool service; InjectFields must run before
 * Inject, which uses the service pointer without a null check.
 */
#include "boot/PrewarmManager.h"

#include "common/pools/ObjectPoolService.h"
#include "common/pools/PrewarmConfig.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"

BB_REFLECT(Corvane::PrewarmManager) { t.Field("config", &Corvane::PrewarmManager::config); }

namespace Corvane {

void PrewarmManager::InjectFields(Engine::Injector& in) { in.Get(_objectPoolService); }

void PrewarmManager::Inject() {
    if (config) _objectPoolService->Prewarm(*config);
}

}  // namespace Corvane
