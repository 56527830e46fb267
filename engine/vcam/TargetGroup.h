// A set of weighted targets that cameras follow or look at as one: its centre and bounding radius.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class GameObject;
template <class T>
class TypeBuilder;

/// One target of a group, as authored ("target" is an object path in the same file).
struct TargetGroupMember {
    /// The target object.
    GameObject* target = nullptr;
    /// Share in the centre (0 leaves the target out).
    float weight = 1.0f;
    /// Radius of the target, for the group's bounding sphere.
    float radius = 1.0f;
};

/// A camera target made of several objects. A VirtualCamera whose follow or look-at object carries a
/// TargetGroup aims at the group's centre; the group's own transform is not moved. Members that were
/// destroyed drop out.
class TargetGroup : public Component {
public:
    /// Adds a member (or updates the weight and radius of one already there).
    void AddMember(Transform& target, float weight = 1.0f, float radius = 1.0f);
    /// Removes a member; false when it was not one.
    bool RemoveMember(Transform& target);
    /// Removes every member.
    void Clear() { _members.clear(); }
    /// Replaces the members by `targets`, each with the same weight and radius.
    void SetMembers(const std::vector<Transform*>& targets, float weight = 1.0f, float radius = 1.0f);
    /// Number of live members (with any weight).
    int MemberCount() const;
    /// True when no live member has a positive weight.
    bool IsEmpty() const;
    /// Weighted average of the members' positions; the group's own position when empty.
    glm::vec3 Centre() const;
    /// Radius around Centre() that holds every weighted member's sphere; 0 when empty.
    float Radius() const;

    /// Declares the authored fields (used by the reflection registry).
    static void Describe(TypeBuilder<TargetGroup>& t);
    /// Takes the authored members.
    void Awake() override;

private:
    struct Member {
        Ref<GameObject> target;
        float weight;
        float radius;
    };
    std::vector<TargetGroupMember> _authored;
    std::vector<Member> _members;
};

}  // namespace Engine
