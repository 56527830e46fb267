// Keeps a scene object only in builds made for the Chinese market.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class OmbrixSdk;

/// Scene component: deactivates its object as soon as it is injected (before the object's first frame)
/// unless the SDK reports the Chinese-market build.
class DisableIfChinaApp : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    OmbrixSdk* _sdk = nullptr;
};

}  // namespace Corvane
