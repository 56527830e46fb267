// Marks a piece as a fragile brick: its own thresholds and material, and a burst of particles when it breaks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

namespace Common {
class ObjectPoolService;
}
class OmbrixABManager;

/// Placed next to a DestructibleObjectElement.
class FragileElement : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Start() override;

private:
    OmbrixABManager* _ombrixAb = nullptr;
    Common::ObjectPoolService* _objectPoolService = nullptr;
    Engine::Subscription _broken;
};

}  // namespace Corvane
