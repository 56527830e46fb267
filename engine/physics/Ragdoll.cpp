/*
 * Turns an object tree into jointed bodies in three passes over shared Bone records. The first
 * adds a collider to each object that has no Rigidbody and notes its volume, the second splits the
 * total mass by those volumes, and the third ties each new body below the root to a body above it.
 * Mass has to wait for the first pass because a share needs the sum.
 */
#include "engine/physics/Ragdoll.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

namespace {
struct Bone {
    GameObject* object;
    Collider* collider;
    float volume;
};

bool Skipped(const GameObject& o, const RagdollSettings& s) {
    return std::find(s.skip.begin(), s.skip.end(), o.GetName()) != s.skip.end();
}

// Parents come before their children, which puts the root first. A skipped child takes its whole
// subtree with it, while the root itself is not tested.
void Collect(GameObject& o, const RagdollSettings& s, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (const auto& child : o.GetChildren())
        if (!Skipped(*child, s)) Collect(*child, s, out);
}
}  // namespace

std::vector<Rigidbody*> Ragdoll::Build(GameObject& root, const RagdollSettings& s) {
    std::vector<GameObject*> objects;
    Collect(root, s, objects);
    std::vector<Bone> bones;
    for (GameObject* o : objects) {
        if (o->GetComponent<Rigidbody>()) continue;
        // A bone reaches to the average of its child bones; an end bone is a small sphere.
        glm::vec3 tip(0.0f);
        int count = 0;
        for (const auto& child : o->GetChildren())
            if (!Skipped(*child, s)) {
                tip += child->GetTransform().GetLocalPosition();
                ++count;
            }
        Collider* collider = nullptr;
        float volume = 0.0f;
        // Child offsets that cancel, such as (1, 0, 0) and (-1, 0, 0), leave no direction to
        // normalise, so such a bone gets the sphere too.
        if (count == 0 || glm::length(tip / static_cast<float>(count)) < 1e-4f) {
            auto& sphere = o->AddComponent<SphereCollider>();
            sphere.SetRadius(s.leafRadius);
            collider = &sphere;
            volume = 4.0f / 3.0f * 3.14159265f * s.leafRadius * s.leafRadius * s.leafRadius;
        } else {
            tip /= static_cast<float>(count);
            const float length = glm::length(tip);
            const glm::vec3 dir = tip / length;
            // The box's local axes are the bone's axes; size it along the dominant axis of the bone.
            glm::vec3 size(length * s.thickness);
            const glm::vec3 a = glm::abs(dir);
            // Ties go to x, then y. A bone of length 0.4 along (0.6, 0.8, 0) with thickness 0.25
            // gets axis 1 and size (0.1, 0.4, 0.1).
            const int axis = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
            size[axis] = length;
            auto& box = o->AddComponent<BoxCollider>();
            box.SetSize(size);
            box.SetCenter(tip * 0.5f);
            collider = &box;
            volume = size.x * size.y * size.z;
        }
        bones.push_back({o, collider, volume});
    }
    float total = 0.0f;
    for (const Bone& b : bones) total += b.volume;
    std::vector<Rigidbody*> bodies;
    for (const Bone& b : bones) {
        auto& rb = b.object->AddComponent<Rigidbody>();
        // Volumes 3 and 1 with a total mass of 60 give 45 and 15; if the volumes sum to zero, the
        // bones share equally.
        rb.SetMass(s.totalMass * (total > 0.0f ? b.volume / total : 1.0f / static_cast<float>(bones.size())));
        rb.SetDrag(s.drag);
        rb.SetAngularDrag(s.angularDrag);
        rb.SetUseGravity(s.useGravity);
        rb.SetKinematic(s.kinematic);
        bodies.push_back(&rb);
    }
    for (const Bone& b : bones) {
        if (b.object == &root) continue;
        Rigidbody* parent = nullptr;
        // A body that existed before Build can be the parent too, although it is not in the
        // returned list.
        for (GameObject* p = b.object->GetParent(); p && !parent; p = p->GetParent()) parent = p->GetComponent<Rigidbody>();
        if (!parent) continue;
        auto& joint = b.object->AddComponent<CharacterJoint>();
        // Twist about the bone's own length, anchored where it meets its parent.
        glm::vec3 axis(1, 0, 0);
        if (auto* box = dynamic_cast<BoxCollider*>(b.collider); box && glm::length(box->GetCenter()) > 0.0f)
            axis = glm::normalize(box->GetCenter());
        joint.SetAxis(axis);
        joint.SetLimits(s.swingLimit, s.swingLimit, s.twistLimit);
        joint.SetConnectedBody(parent);
    }
    return bodies;
}

void Ragdoll::SetLimp(const std::vector<Rigidbody*>& bones, bool limp) {
    for (Rigidbody* rb : bones) {
        // WakeUp branches on the kinematic flag, so the switch has to come first.
        rb->SetKinematic(!limp);
        if (limp) rb->WakeUp();
    }
}

}  // namespace Engine
