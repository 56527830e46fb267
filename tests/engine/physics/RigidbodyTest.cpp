/*
 * Checks how rigid bodies respond to forces, constraints, sleep, gravity and drag, and to changes
 * between static, kinematic and dynamic. Each test builds a small scene with the fixture's
 * helpers, runs fixed steps and compares poses and velocities with values that follow from the
 * scene. The numbers go with a step of 0.02 seconds, so 50 steps are one second. Several tests
 * change a body between two runs, to check that the simulation takes up the change instead of
 * carrying on from its old state.
 */
#include "PhysicsFixture.h"

namespace physics_test {

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndForces) {
    GameObject& go = Box({0, 5, 0}, {1, 1, 1}, 2);
    auto* rb = go.GetComponent<Rigidbody>();
    Step();
    rb->AddForce({100, 0, 0}, ForceMode::Impulse);
    rb->AddForce({0, 50, 0});
    rb->SetVelocity({3, 0, 0});
    Step(50);
    // Compared exactly, since nothing may move a kinematic body here. Had the velocity of 3 been
    // applied, one second would have carried it about 3 units.
    EXPECT_EQ(go.GetTransform().GetPosition(), glm::vec3(0, 5, 0));
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(PhysicsTest, KinematicToDynamicWakesAndFalls) {
    GameObject& go = Box({0, 5, 0}, {1, 1, 1}, 2);
    auto* rb = go.GetComponent<Rigidbody>();
    Step(10);
    ASSERT_TRUE(rb->IsSleeping());
    rb->SetKinematic(false);
    // The switch itself must wake the body, before any step; a dynamic body left asleep would hang
    // in the air.
    EXPECT_FALSE(rb->IsSleeping());
    // Half a second of free fall at about 9.8 gives a drop of 1.2 and a speed of 4.9, just past
    // both bounds below.
    Step(25);
    EXPECT_LT(go.GetTransform().GetPosition().y, 4.0f);
    EXPECT_LT(rb->GetVelocity().y, -4.0f);
}

TEST_F(PhysicsTest, RestingBodyFallsAsleepAndWakes) {
    Ground();
    GameObject& go = Box({0, 0.5f, 0}, {1, 1, 1}, 1);
    auto* rb = go.GetComponent<Rigidbody>();
    // Four seconds, which has to cover both settling and the rest delay.
    Step(200);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_NEAR(go.GetTransform().GetPosition().y, 0.5f, 0.02f);
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
}

TEST_F(PhysicsTest, StillBodyCountsAsAsleepWhileItsNeighbourMoves) {
    // A light ball spinning on a heavy block keeps their island awake; the block itself does not move.
    Ground();
    GameObject& block = Box({0, 0.5f, 0}, {1, 1, 1}, 1, "block");
    block.GetComponent<Rigidbody>()->SetMass(1000.0f);
    GameObject& ball = Sphere({0, 1.2f, 0}, 0.2f, 1, "ball");
    ball.GetComponent<Rigidbody>()->SetMass(0.01f);
    auto* blockBody = block.GetComponent<Rigidbody>();
    auto* ballBody = ball.GetComponent<Rigidbody>();
    // The rest delay as a number of steps, so the test follows the default if that changes.
    const int delaySteps = static_cast<int>(physics.GetRestDelay() / world.GetTime().fixedDeltaTime);
    auto spinFor = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            // Set again before every step, as friction would otherwise slow the ball until the
            // whole island could sleep.
            ballBody->SetAngularVelocity({0, 20, 0});
            Step();
        }
    };
    spinFor(delaySteps / 2);
    EXPECT_FALSE(blockBody->IsSleeping());
    // With the half delay before it, the block has now been still for 1.5 delays.
    spinFor(delaySteps);
    EXPECT_TRUE(blockBody->IsSleeping());
    EXPECT_FALSE(ballBody->IsSleeping());
    // A push wakes it, and it must rest for the whole delay again.
    blockBody->AddForce({0, 0, 5000}, ForceMode::Impulse);
    // The impulse gives the block 5000 / 1000 = 5 units per second, so a single step is enough to
    // see it awake.
    spinFor(1);
    EXPECT_FALSE(blockBody->IsSleeping());
    physics.SetRestDelay(100.0f);
    // `delaySteps` still holds the old delay, so this run is three of those and ends well before
    // the new one of 100 seconds.
    spinFor(3 * delaySteps);
    EXPECT_FALSE(blockBody->IsSleeping());  // a long delay leaves island sleeping alone, as in Bullet
}

TEST_F(PhysicsTest, FullyConstrainedBodyStaysWhenPushedAndHit) {
    GameObject& target = Box({0, 3, 0}, {1, 1, 1}, 1, "target");
    auto* rb = target.GetComponent<Rigidbody>();
    rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    GameObject& ball = Sphere({-5, 3, 0}, 0.4f, 1, "ball");
    ball.GetComponent<Rigidbody>()->SetUseGravity(false);
    ball.GetComponent<Rigidbody>()->SetVelocity({20, 0, 0});
    Step();
    rb->AddForce({0, 500, 0}, ForceMode::Impulse);
    rb->AddForceAtPosition({300, 0, 0}, {0, 3.5f, 0});
    // The ball has 5 - 0.5 - 0.4 = 4.1 units to cover at 20 per second, about 11 steps, so the hit
    // falls well within this run.
    Step(60);
    EXPECT_NEAR(glm::distance(target.GetTransform().GetPosition(), glm::vec3(0, 3, 0)), 0.0f, 1e-4f);
    // A dot product of 1 with the identity quaternion means that the target has not turned.
    EXPECT_NEAR(glm::dot(target.GetTransform().GetRotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);
    EXPECT_LT(ball.GetTransform().GetPosition().x, 0.0f);  // it bounced off instead of passing
}

TEST_F(PhysicsTest, PerAxisConstraintsKeepFrozenAxes) {
    GameObject& go = Box({0, 5, 0}, {1, 1, 1}, 1);
    auto* rb = go.GetComponent<Rigidbody>();
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    Step();
    // VelocityChange leaves mass out: the push asks for 10 units per second on x and y, and only
    // the free x axis may keep it.
    rb->AddForce({10, 10, 0}, ForceMode::VelocityChange);
    rb->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    Step(10);
    EXPECT_NEAR(go.GetTransform().GetPosition().y, 5.0f, 1e-4f);
    // Ten steps at 10 units per second cover about 2 units, so 1.5 leaves some room.
    EXPECT_GT(go.GetTransform().GetPosition().x, 1.5f);
    EXPECT_NEAR(glm::length(rb->GetAngularVelocity()), 0.0f, 1e-5f);
}

TEST_F(PhysicsTest, BodyWithDisabledCollidersFallsThroughEverything) {
    Ground();
    GameObject& go = Box({0, 0.5f, 0}, {1, 1, 1}, 1);
    Step(10);
    go.GetComponent<BoxCollider>()->SetEnabled(false);
    // Wakes the body in case it has come to rest, since a sleeping one would not start to fall.
    go.GetComponent<Rigidbody>()->WakeUp();
    Step(50);
    // One second of fall is about 4.9 units, from 0.5 down to about -4.4.
    EXPECT_LT(go.GetTransform().GetPosition().y, -3.0f);
    RaycastHit hit;
    EXPECT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "ground");
}

TEST_F(PhysicsTest, GravityToggleDragAndVelocityChange) {
    GameObject& a = Box({0, 10, 0}, {1, 1, 1}, 1, "floating");
    a.GetComponent<Rigidbody>()->SetUseGravity(false);
    GameObject& b = Box({5, 10, 0}, {1, 1, 1}, 1, "dragged");
    auto* rb = b.GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetDrag(5.0f);
    rb->SetVelocity({10, 0, 0});
    // A single step, so the formula can be checked on its own: 10 / 1.1 is about 9.09.
    Step(1);
    // One step scales the velocity by 1 / (1 + dt * drag).
    EXPECT_NEAR(rb->GetVelocity().x, 10.0f / (1.0f + 0.02f * 5.0f), 0.05f);
    Step(49);
    EXPECT_NEAR(a.GetTransform().GetPosition().y, 10.0f, 1e-4f);
    // After 50 steps in all, 10 / 1.1^50 is about 0.085, so the bound of 0.1 is only just met.
    EXPECT_LT(rb->GetVelocity().x, 0.1f);
    physics.SetGravity({0, 0, 0});
    // Gravity is on again for this body but the world's is now zero, so it must still float.
    a.GetComponent<Rigidbody>()->SetUseGravity(true);
    Step(10);
    EXPECT_NEAR(a.GetTransform().GetPosition().y, 10.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicFollowsTransformAndDynamicDrivesIt) {
    Ground();
    GameObject& platform = Box({0, 2, 0}, {4, 0.2f, 4}, 2, "platform");
    GameObject& crate = Box({0, 2.6f, 0}, {1, 1, 1}, 1, "crate");
    Step(30);
    // The platform's top is at 2 + 0.1 = 2.1 and the crate's centre 0.5 above it.
    EXPECT_NEAR(crate.GetTransform().GetPosition().y, 2.6f, 0.05f);
    platform.GetTransform().SetPosition({0, 1, 0});  // teleport: the crate loses its support and falls
    Step(30);
    // A drop of 1 unit takes about 0.45 seconds, and the 30 steps give it 0.6 to land on the new
    // top at 1.1.
    EXPECT_NEAR(crate.GetTransform().GetPosition().y, 1.6f, 0.05f);
    RaycastHit hit;
    // At 1.5 off centre the ray misses the crate, which reaches 0.5, and meets the platform, which
    // reaches 2.
    ASSERT_TRUE(physics.Raycast({1.5f, 5, 1.5f}, {0, -1, 0}, hit));  // the query sees the moved platform
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "platform");
    EXPECT_NEAR(hit.point.y, 1.1f, 0.01f);
}

TEST_F(PhysicsTest, MovePositionCarriesBodiesWithKinematicVelocity) {
    GameObject& pusher = Box({-3, 0.5f, 0}, {1, 1, 1}, 2, "pusher");
    Ground();
    GameObject& crate = Box({0, 0.5f, 0}, {1, 1, 1}, 1, "crate");
    auto* rb = pusher.GetComponent<Rigidbody>();
    for (int i = 0; i < 100; ++i) {
        // Each target starts from the current pose, so 100 moves of 0.05 add up to 5, from -3 to
        // 2. One move per step is 0.05 / 0.02 = 2.5 units per second.
        rb->MovePosition(pusher.GetTransform().GetPosition() + glm::vec3(0.05f, 0, 0));
        Step();
    }
    EXPECT_NEAR(pusher.GetTransform().GetPosition().x, 2.0f, 1e-3f);
    // The pusher's front face ends at 2.5, so the crate's centre must be beyond that.
    EXPECT_GT(crate.GetTransform().GetPosition().x, 2.5f);
    // The step took the velocity from the pose change; once the pusher stops it rests with none.
    EXPECT_NEAR(rb->GetVelocity().x, 0.05f / world.GetTime().fixedDeltaTime, 0.01f);
    // No move is requested before these steps, so the pose change and the velocity drop to zero.
    Step(2);
    EXPECT_EQ(rb->GetVelocity(), glm::vec3(0.0f));
}

TEST_F(PhysicsTest, ContinuousDetectionStopsFastBodyAtThinWall) {
    Box({0, 5, 0}, {0.1f, 10, 10}, 0, "wall");
    GameObject& fast = Sphere({-5, 5, 0}, 0.1f, 1, "bullet");
    auto* rb = fast.GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    // At 300 units per second the ball covers 6 in one step, from x = -5 to 1. Tested only at the
    // ends of steps, it would pass the 0.1 thick wall without ever touching it.
    rb->SetVelocity({300, 0, 0});
    Step(10);
    EXPECT_LT(fast.GetTransform().GetPosition().x, 0.0f);
}

TEST_F(PhysicsTest, CompoundBodyOwnsChildColliders) {
    Ground();
    GameObject& root = world.CreateGameObject("dumbbell");
    root.GetTransform().SetPosition({0, 3, 0});
    // The body is added before its children exist, so colliders that appear later further down the
    // hierarchy must still join it, and without a step in between.
    auto& rb = root.AddComponent<Rigidbody>();
    GameObject& left = world.CreateGameObject("left", &root);
    left.GetTransform().SetLocalPosition({-1, 0, 0});
    auto& l = left.AddComponent<BoxCollider>();
    GameObject& right = world.CreateGameObject("right", &root);
    right.GetTransform().SetLocalPosition({1, 0, 0});
    auto& r = right.AddComponent<SphereCollider>();
    EXPECT_EQ(l.GetAttachedRigidbody(), &rb);
    EXPECT_EQ(r.GetAttachedRigidbody(), &rb);
    Step(100);
    EXPECT_NEAR(left.GetTransform().GetPosition().y, 0.5f, 0.05f);
    // The local offsets of -1 and 1 keep the ends 2 apart only if they move as one body.
    EXPECT_NEAR(glm::distance(left.GetTransform().GetPosition(), right.GetTransform().GetPosition()), 2.0f, 1e-3f);
    // Removing the body makes its colliders static where they are.
    rb.SetEnabled(false);
    // With the body disabled the colliders must let go of it at once, and ray hits must report no
    // body.
    EXPECT_EQ(l.GetAttachedRigidbody(), nullptr);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({-1, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &l);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsTest, ScaledColliderUsesLossyScale) {
    GameObject& parent = world.CreateGameObject("parent");
    parent.GetTransform().SetLocalScale({2, 1, 1});
    GameObject& go = world.CreateGameObject("child", &parent);
    go.GetTransform().SetLocalScale({1, 3, 1});
    auto& box = go.AddComponent<BoxCollider>();
    Aabb b = box.GetBounds();
    // Scales multiply down the hierarchy: 2 * 1 on x from the parent and 1 * 3 on y from the
    // child.
    EXPECT_NEAR(b.Size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.Size().y, 3.0f, 1e-5f);
    RaycastHit hit;
    // x = 0.9 is inside the scaled half width of 1 but outside the plain one of 0.5. The same ray
    // must therefore miss once the parent's scale is reset, again without a step.
    ASSERT_TRUE(physics.Raycast({0.9f, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
    parent.GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_FALSE(physics.Raycast({0.9f, 10, 0}, {0, -1, 0}, hit));
}

TEST_F(PhysicsTest, ToggleTwoThousandBodiesInOneStep) {
    Ground();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 2000; ++i) {
        // A 10 x 10 grid of columns of 20 bricks, resting on each other and on the ground.
        const int column = i / 20;
        // Brick 25 is in column 1 with five below it, at x = 1.5 and y = 0.25 + 5 * 0.5 = 2.75.
        // Columns are 1.5 apart and bricks 1 wide, so neighbouring columns do not touch.
        GameObject& go = Box({(column % 10) * 1.5f, 0.25f + (i % 20) * 0.5f, (column / 10) * 1.5f}, {1, 0.5f, 1}, 2);
        bodies.push_back(go.GetComponent<Rigidbody>());
    }
    Step(3);
    EXPECT_EQ(physics.DynamicBodyCount(), 0);
    for (Rigidbody* rb : bodies) rb->SetKinematic(false);
    // Read before any step: the count must follow the switch at once.
    EXPECT_EQ(physics.DynamicBodyCount(), 2000);
    Step(1);
    int awake = 0;
    for (Rigidbody* rb : bodies) awake += rb->IsSleeping() ? 0 : 1;
    EXPECT_EQ(awake, 2000);
    // Each of the 100 columns has 19 contacts between bricks and one with the ground, 20 in all.
    EXPECT_EQ(physics.ActiveContactCount(), 2000);  // each brick touches the one below (or the ground)
    for (Rigidbody* rb : bodies) rb->SetKinematic(true);
    Step(2);
    EXPECT_EQ(physics.DynamicBodyCount(), 0);
    EXPECT_EQ(physics.ActiveContactCount(), 0);  // kinematic-kinematic and kinematic-static never touch
    // The largest height error against the positions given at creation; the step spent as dynamic
    // bodies must not have shifted the stacks.
    float drift = 0.0f;
    for (size_t i = 0; i < bodies.size(); ++i)
        drift = std::max(drift, std::abs(bodies[i]->GetPosition().y - (0.25f + (i % 20) * 0.5f)));
    EXPECT_LT(drift, 0.01f);
    // Back to dynamic once more: no stale pair or island state keeps them from touching again.
    for (Rigidbody* rb : bodies) rb->SetKinematic(false);
    Step(1);
    EXPECT_EQ(physics.ActiveContactCount(), 2000);
}

}  // namespace physics_test
