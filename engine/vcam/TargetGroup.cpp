/*
 * Reduces several weighted objects to one centre and one radius, computed afresh from the current
 * transforms on each call. Authored entries become runtime members on waking, through the same
 * path that code uses to add them. Destroyed targets stay in the list as empty references, so the
 * queries skip them.
 */
#include "engine/vcam/TargetGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"

BB_REFLECT(Engine::TargetGroupMember) {
    t.Field("target", &Engine::TargetGroupMember::target);
    t.Field("weight", &Engine::TargetGroupMember::weight);
    t.Field("radius", &Engine::TargetGroupMember::radius);
}

namespace Engine {

void TargetGroup::Describe(TypeBuilder<TargetGroup>& t) {
    t.Field("targets", &TargetGroup::_authored);
}

namespace {
[[maybe_unused]] const bool g_TargetGroupRegistered =
    Reflection::Register<TargetGroup>("TargetGroup", &TargetGroup::Describe);
}

void TargetGroup::Awake() {
    for (const TargetGroupMember& m : _authored)
        if (m.target) AddMember(m.target->GetTransform(), m.weight, m.radius);
    // The authored entries hold plain pointers, so they are dropped once the members hold
    // references.
    _authored.clear();
}

void TargetGroup::AddMember(Transform& target, float weight, float radius) {
    GameObject* object = &target.GetGameObject();
    // One object has at most one entry; adding it again overwrites its weight and radius, so it
    // never counts twice in the centre.
    for (Member& m : _members)
        if (m.target.Get() == object) {
            m.weight = weight;
            m.radius = radius;
            return;
        }
    _members.push_back({object, weight, radius});
}

bool TargetGroup::RemoveMember(Transform& target) {
    GameObject* object = &target.GetGameObject();
    return std::erase_if(_members, [&](const Member& m) { return m.target.Get() == object; }) > 0;
}

void TargetGroup::SetMembers(const std::vector<Transform*>& targets, float weight, float radius) {
    _members.clear();
    // Null targets are skipped, and a repeated target collapses into one member.
    for (Transform* t : targets)
        if (t) AddMember(*t, weight, radius);
}

int TargetGroup::MemberCount() const {
    int n = 0;
    for (const Member& m : _members) n += m.target.Get() != nullptr;
    return n;
}

bool TargetGroup::IsEmpty() const {
    for (const Member& m : _members)
        if (m.weight > 0.0f && m.target.Get()) return false;
    return true;
}

glm::vec3 TargetGroup::Centre() const {
    glm::vec3 sum(0.0f);
    float total = 0.0f;
    for (const Member& m : _members) {
        GameObject* o = m.target.Get();
        if (!o || m.weight <= 0.0f) continue;
        // Weights need not add up to 1, because the sum is divided by their total. Targets at x =
        // 0 with weight 1 and x = 4 with weight 3 give (0 + 12) / 4 = 3.
        sum += o->GetTransform().GetPosition() * m.weight;
        total += m.weight;
    }
    return total > 0.0f ? sum / total : GetTransform().GetPosition();
}

float TargetGroup::Radius() const {
    const glm::vec3 centre = Centre();
    float radius = 0.0f;
    for (const Member& m : _members) {
        GameObject* o = m.target.Get();
        if (!o || m.weight <= 0.0f) continue;
        // The weight moves the centre but does not scale the sphere. With the centre at x = 3, a
        // target at 0 with radius 1 reaches 4 and one at 4 with radius 1 reaches 2, so the result
        // is 4. Negative radii count as 0.
        radius = std::max(radius,
                          glm::distance(o->GetTransform().GetPosition(), centre) + std::max(0.0f, m.radius));
    }
    return radius;
}

}  // namespace Engine
