// Fills the object pools with idle copies when its scene starts.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Corvane {

namespace Common {
class ObjectPoolService;
struct PrewarmConfig;
}  // namespace Common

/// Scene component: prewarms the default pool service with its authored configuration, if one is set.
class PrewarmManager : public Engine::Component, public Engine::Injectable {
public:
    /// Templates and counts to hold idle (authored; may be empty).
    std::shared_ptr<Common::PrewarmConfig> config;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    Common::ObjectPoolService* _objectPoolService = nullptr;
};

}  // namespace Corvane
