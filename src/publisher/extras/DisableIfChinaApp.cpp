/*
 * Checks the SDK once, in Inject, after InjectFields has set _sdk; it can deactivate the object
 * but does not reactivate it.
 */
#include "publisher/extras/DisableIfChinaApp.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "publisher/OmbrixSdk.h"

BB_REFLECT(Corvane::DisableIfChinaApp) {}

namespace Corvane {

void DisableIfChinaApp::InjectFields(Engine::Injector& in) { in.Get(_sdk); }

void DisableIfChinaApp::Inject() {
    if (!_sdk->IsChinaApp()) GetGameObject().SetActive(false);
}

}  // namespace Corvane
