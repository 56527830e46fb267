/*
 * Hands each target list from the level manager's OnFrenzyTargetGroup event to the TargetGroup
 * found on the same node, until OnDestroy ends the subscription.
 */
#include "cameras/UpdateFrenzyTargetGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/di/Injector.h"
#include "engine/vcam/TargetGroup.h"
#include "game/LevelManager.h"

BB_REFLECT(Corvane::UpdateFrenzyTargetGroup) {}

namespace Corvane {

void UpdateFrenzyTargetGroup::InjectFields(Engine::Injector& in) { in.Get(_levelManager); }

void UpdateFrenzyTargetGroup::Inject() {
    _group = GetComponent<Engine::TargetGroup>();
    _subscriptions += _levelManager->OnFrenzyTargetGroup.Subscribe(
        [this](const std::vector<Engine::Transform*>& targets) { FrenzyTargetGroup(targets); });
}

void UpdateFrenzyTargetGroup::OnDestroy() { _subscriptions.Clear(); }

void UpdateFrenzyTargetGroup::FrenzyTargetGroup(const std::vector<Engine::Transform*>& targets) {
    // Without a TargetGroup on the node the list is dropped; otherwise every target gets the same
    // weight and radius.
    if (_group) _group->SetMembers(targets, 1.0f, 1.0f);
}

}  // namespace Corvane
