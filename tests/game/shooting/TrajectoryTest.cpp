// Trajectory search against a real physics world: point counts, the hit piece and where the hit is recorded.
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "destruction/GameLayers.h"
#include "destruction/IDestructible.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "shooting/Ballistics.h"
#include "shooting/TrajectoryManager.h"

namespace {

using namespace Corvane;

/// A castle piece for the search to find.
class TargetPiece : public Engine::Component, public IDestructible {
public:
    bool DealDamage(float, glm::vec3, glm::vec3, float, bool) override { return false; }
    float LaserHit(float damage, Engine::Ray) override { return damage; }
    void DealRVDamage(Engine::Collider*, Engine::Transform*, float, float, float) override {}
};

class TrajectoryTest : public ::testing::Test {
protected:
    Engine::World world;
    TrajectoryManager* manager = nullptr;

    void SetUp() override { manager = &world.CreateGameObject("Trajectory").AddComponent<TrajectoryManager>(); }

    /// A kinematic 2 m brick on `layer`, with the piece component on its parent when `nested`.
    TargetPiece* AddBrick(glm::vec3 position, int layer, bool nested = false) {
        Engine::GameObject& root = world.CreateGameObject("Brick");
        root.GetTransform().SetPosition(position);
        root.SetLayer(layer);
        TargetPiece& piece = root.AddComponent<TargetPiece>();
        root.AddComponent<Engine::Rigidbody>().SetKinematic(true);
        Engine::GameObject& shape = nested ? world.CreateGameObject("Shape", &root) : root;
        shape.SetLayer(layer);
        shape.AddComponent<Engine::BoxCollider>().SetSize({2, 2, 2});
        return &piece;
    }
};

TEST_F(TrajectoryTest, MissSamplesTheWholeFlight) {
    AddBrick({0, 0, 20}, GameLayers::Ground);  // not a castle layer: ignored
    const Trajectory t = manager->GetTrajectory({0, 0, 0}, {0, 5, 50}, 10.0f);
    EXPECT_EQ(t.positionCount, 500);
    EXPECT_FALSE(t.IsHit());
    EXPECT_TRUE(t.IsMissed());
    EXPECT_EQ(t.positions[0], glm::vec3(0, 0, 0));
    // Explicit steps: position first, then gravity.
    EXPECT_NEAR(t.positions[1].z, 1.0f, 1e-5f);
    EXPECT_NEAR(t.positions[1].y, 0.1f, 1e-5f);
    EXPECT_NEAR(t.positions[2].y, 0.2f - 0.02f * 0.02f * 9.81f, 1e-5f);
}

TEST_F(TrajectoryTest, HitStopsOneStepShortOfThePiece) {
    TargetPiece* piece = AddBrick({0, 0, 20}, GameLayers::Destructible, /*nested=*/true);
    const glm::vec3 start{0, 0, 0};
    const glm::vec3 v = Ballistics::StartVelocity(start, {0, 0, 20}, 50, Engine::PhysicsWorld::Of(world).GetGravity());
    const Trajectory t = manager->GetTrajectory(start, v, 10.0f);
    ASSERT_TRUE(t.IsHit());
    EXPECT_EQ(t.objectHit, piece);
    // The brick's face is at z = 19 and the swept sphere has radius 0.5: the sweep that meets it starts
    // from a point within one step (1 m) of z = 18.5, and the recorded hit is the point before that.
    const glm::vec3 hit = t.HitPosition();
    EXPECT_EQ(hit, t.positions[t.positionCount - 1]);
    EXPECT_LT(hit.z, 18.5f);
    EXPECT_GT(hit.z, 16.4f);
    EXPECT_EQ(t.positionCount, static_cast<int>(hit.z + 0.5f) + 1);
}

TEST_F(TrajectoryTest, StepCountFollowsTheFixedStep) {
    world.GetTime().fixedDeltaTime = 0.04f;
    EXPECT_EQ(manager->GetTrajectory({0, 0, 0}, {0, 0, 10}, 10.0f).positionCount, 250);
    EXPECT_EQ(manager->GetTrajectory({0, 0, 0}, {0, 0, 10}, 0.2f).positionCount, 5);
}

}  // namespace
