// A pooled view that returns itself to its pool a while after it is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Corvane::Common {
class ObjectPoolService;
}

namespace Corvane::UI {

/// Each time it is enabled it goes back to the pool after `lifetime` seconds (at once when not positive).
class LifetimeView : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds it stays.
    float lifetime = 1.0f;

    /// Returns the object to the pool.
    void DestroyMe();

    void InjectFields(Engine::Injector& in) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Common::ObjectPoolService* _objectPoolService = nullptr;
};

}  // namespace Corvane::UI
