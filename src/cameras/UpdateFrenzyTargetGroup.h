// Feeds the frenzy camera's target group with the castle's parts.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class TargetGroup;
class Transform;
}  // namespace Engine

namespace Corvane {

class LevelManager;

/// On the frenzy camera's target group: each list the castle publishes replaces the group's members
/// (weight 1, radius 1).
class UpdateFrenzyTargetGroup : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

    /// Replaces the group's members by `targets`.
    void FrenzyTargetGroup(const std::vector<Engine::Transform*>& targets);

private:
    LevelManager* _levelManager = nullptr;
    Engine::TargetGroup* _group = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
