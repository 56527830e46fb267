// Shared set-up for physics tests: a world, helpers that place boxes and spheres, a contact recorder.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace Engine;

/// Counts enters and exits per other collider id; flags an exit without an enter or a double enter.
struct Recorder : Component {
    // Collisions and triggers share these counts. An entry goes back to 0 on exit and is not
    // erased, so the map's size is not the number of touching colliders.
    std::map<int, int> open;  ///< other collider id -> 1 while touching
    int enters = 0, exits = 0, triggerEnters = 0, triggerExits = 0;
    bool misordered = false;
    std::vector<Collision> lastEnter;
    std::vector<ContactPoint> lastContacts;
    glm::vec3 lastRelativeVelocity{0.0f};
    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        // Tests the count before this enter: 0 is right, 1 means a second enter with no exit
        // between.
        if (open[c.colliderInstanceId]++ != 0) misordered = true;
        // Copied so that a test can read the contacts after the callback has returned.
        lastContacts.assign(c.contacts.begin(), c.contacts.end());
        lastRelativeVelocity = c.relativeVelocity;
    }
    void OnCollisionExit(const Collision& c) override {
        ++exits;
        // Tests the count after this exit: 1 to 0 is right. An id never entered starts at 0 and
        // drops to -1, which sets the flag.
        if (--open[c.colliderInstanceId] != 0) misordered = true;
    }
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnters;
        if (open[other.GetInstanceID()]++ != 0) misordered = true;
    }
    void OnTriggerExit(Collider& other) override {
        ++triggerExits;
        if (--open[other.GetInstanceID()] != 0) misordered = true;
    }
    int Touching() const {
        int n = 0;
        for (const auto& [id, count] : open) n += count;
        return n;
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    World world;
    // Must stay declared after `world`: members are initialised in declaration order, and this one
    // needs a built world.
    PhysicsWorld& physics = PhysicsWorld::Of(world);

    /// A box; `body` 0 = static, 1 = dynamic, 2 = kinematic.
    GameObject& Box(glm::vec3 position, glm::vec3 size, int body, const char* name = "box") {
        GameObject& go = world.CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        go.AddComponent<BoxCollider>().SetSize(size);
        // Static means no Rigidbody at all; any nonzero value other than 2 gives a dynamic one.
        if (body) go.AddComponent<Rigidbody>().SetKinematic(body == 2);
        return go;
    }
    GameObject& Sphere(glm::vec3 position, float radius, int body, const char* name = "sphere") {
        GameObject& go = world.CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        go.AddComponent<SphereCollider>().SetRadius(radius);
        if (body) go.AddComponent<Rigidbody>().SetKinematic(body == 2);
        return go;
    }
    // A height of 1 centred at -0.5 puts the top face at y = 0, so a unit box placed at y = 0.5
    // just rests on it.
    GameObject& Ground() { return Box({0, -0.5f, 0}, {100, 1, 100}, 0, "ground"); }
    void Step(int steps = 1) { world.Run(steps, world.GetTime().fixedDeltaTime); }
};

}  // namespace physics_test
