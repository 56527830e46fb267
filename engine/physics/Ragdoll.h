// Builds a ragdoll from a tree of bone objects: a body, a collider and a joint to the parent bone each.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class GameObject;
class Rigidbody;

/// Settings of Ragdoll::Build.
struct RagdollSettings {
    float totalMass = 60.0f;        ///< shared among the bones by collider volume
    float thickness = 0.25f;        ///< bone box width and depth as a share of its length
    float leafRadius = 0.1f;        ///< sphere radius of a bone without child bones (local units)
    float swingLimit = 40.0f;       ///< cone half angle of every joint, degrees
    float twistLimit = 25.0f;       ///< twist limit of every joint, degrees
    float drag = 0.05f;             ///< linear drag of each bone
    float angularDrag = 0.5f;       ///< angular drag of each bone
    bool kinematic = false;         ///< start kinematic (animated) instead of limp
    bool useGravity = true;         ///< whether gravity acts on the bones
    std::vector<std::string> skip;  ///< names of objects below the root that are not bones (with their subtrees)
};

/// The ragdoll helper.
class Ragdoll {
public:
    /// Adds, to `root` and each descendant bone, a Rigidbody, a collider (a box from the bone to its child
    /// bones, or a sphere for an end bone) and, below the root, a CharacterJoint to the parent bone. Bones
    /// that already have a Rigidbody are left as they are. Returns the bodies, root first.
    static std::vector<Rigidbody*> Build(GameObject& root, const RagdollSettings& settings = {});
    /// Switches every body of the ragdoll between limp (dynamic, with gravity) and animated (kinematic).
    static void SetLimp(const std::vector<Rigidbody*>& bones, bool limp);
};

}  // namespace Engine
