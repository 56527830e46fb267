#include "PhysicsFixture.h"

namespace physics_test {

TEST_F(PhysicsTest, RestingBricksReportBeginWithContactPoints) {
    Ground();
    GameObject& lower = Box({0, 0.25f, 0}, {1, 0.5f, 1}, 2, "lower");  // frozen brick
    GameObject& upper = Box({0, 0.75f, 0}, {1, 0.5f, 1}, 1, "upper");  // resting face to face
    auto& rl = lower.AddComponent<Recorder>();
    auto& ru = upper.AddComponent<Recorder>();
    Step(2);
    EXPECT_EQ(rl.enters, 1);  // the kinematic brick hears the dynamic one, not the ground
    EXPECT_EQ(ru.enters, 1);
    ASSERT_FALSE(ru.lastContacts.empty());
    EXPECT_GT(ru.lastContacts[0].normal.y, 0.9f);   // pointing from the other party towards the receiver
    EXPECT_LT(rl.lastContacts[0].normal.y, -0.9f);
    EXPECT_NEAR(ru.lastContacts[0].point.y, 0.5f, 0.03f);
    Step(100);
    EXPECT_EQ(ru.enters, 1);
    EXPECT_EQ(ru.exits, 0);
}

TEST_F(PhysicsTest, ImpactReportsRelativeVelocityBeforeTheStep) {
    Ground();
    GameObject& ball = Sphere({0, 5, 0}, 0.5f, 1);
    auto& rec = ball.AddComponent<Recorder>();
    Step(60);
    ASSERT_EQ(rec.enters, 1);
    // Fell about 4.5 m: about 9.4 m/s at impact; relative velocity is other minus self.
    EXPECT_GT(rec.lastRelativeVelocity.y, 8.0f);
}

TEST_F(PhysicsTest, CollapsingWallMatchesEveryBeginWithOneEnd) {
    GameObject& ground = Ground();
    std::vector<Recorder*> recorders{&ground.AddComponent<Recorder>()};
    std::vector<GameObject*> bricks;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
            const float offset = (row % 2) * 0.5f;
            GameObject& b = Box({col * 1.0f + offset, 0.25f + row * 0.5f, 0}, {1, 0.5f, 0.5f}, 1, "brick");
            recorders.push_back(&b.AddComponent<Recorder>());
            bricks.push_back(&b);
        }
    Step(5);
    GameObject& ball = Sphere({-6, 2, 0}, 0.6f, 1, "ball");
    ball.GetComponent<Rigidbody>()->SetMass(40.0f);
    ball.GetComponent<Rigidbody>()->SetVelocity({25, 2, 0});
    recorders.push_back(&ball.AddComponent<Recorder>());
    auto balance = [&] {
        int open = 0;
        for (Recorder* r : recorders) open += r->enters - r->exits;
        return open;
    };
    for (int i = 0; i < 200; ++i) {
        Step();
        // Every pair is told to both sides: what is open is exactly twice the touching pairs.
        ASSERT_EQ(balance(), 2 * physics.ActiveContactCount()) << "step " << i;
    }
    int exits = 0;
    for (Recorder* r : recorders) {
        EXPECT_FALSE(r->misordered);
        exits += r->exits;
    }
    EXPECT_GT(exits, 40);  // the wall came apart
    // Deactivate half, destroy the rest: the survivors hear every end.
    Recorder& groundRec = *recorders.front();
    Recorder& ballRec = *recorders.back();
    for (size_t i = 0; i < bricks.size(); ++i) {
        if (i % 2)
            bricks[i]->SetActive(false);
        else
            world.Destroy(*bricks[i]);
    }
    Step(2);
    EXPECT_FALSE(groundRec.misordered);
    EXPECT_FALSE(ballRec.misordered);
    EXPECT_EQ(groundRec.Touching() + ballRec.Touching(), 2 * physics.ActiveContactCount());
    EXPECT_LE(physics.ActiveContactCount(), 1);  // at most the ball on the ground
}

// Destroys its own object, or the other party's, when a contact begins.
struct Destroyer : Component {
    bool other = false;
    void OnCollisionEnter(const Collision& c) override {
        if (other && c.gameObject)
            GetWorld().DestroyImmediate(*c.gameObject);
        else
            GetWorld().DestroyImmediate(GetGameObject());
    }
};

TEST_F(PhysicsTest, DestroyInsideContactCallbackEndsContactsOfSurvivors) {
    GameObject& ground = Ground();
    auto& groundRec = ground.AddComponent<Recorder>();
    // Three boxes land in the same step; the middle one destroys itself on contact.
    Box({-2, 1, 0}, {1, 1, 1}, 1, "a");
    GameObject& b = Box({0, 1, 0}, {1, 1, 1}, 1, "b");
    Box({2, 1, 0}, {1, 1, 1}, 1, "c");
    b.AddComponent<Destroyer>();
    Step(60);
    EXPECT_FALSE(groundRec.misordered);
    EXPECT_EQ(groundRec.enters, 3);
    EXPECT_EQ(groundRec.exits, 1);  // from the destroyed box, delivered at once
    EXPECT_EQ(groundRec.Touching(), 2);
    // A box that destroys the ground it lands on: the ground's other contacts end too.
    Ref<GameObject> groundRef(&ground);  // the ground's memory is freed at the end of the frame it dies in
    GameObject& d = Box({4, 1, 0}, {1, 1, 1}, 1, "d");
    d.AddComponent<Destroyer>().other = true;
    auto& dRec = d.AddComponent<Recorder>();
    Step(60);
    EXPECT_FALSE(groundRef);
    EXPECT_EQ(dRec.enters, 1);
    EXPECT_EQ(dRec.exits, 1);
    EXPECT_FALSE(dRec.misordered);
    EXPECT_LT(d.GetTransform().GetPosition().y, -1.0f);  // nothing left to stand on
}

TEST_F(PhysicsTest, DisablingAColliderEndsItsContactsAtOnce) {
    Ground();
    GameObject& box = Box({0, 0.5f, 0}, {1, 1, 1}, 1);
    auto& rec = box.AddComponent<Recorder>();
    Step(5);
    ASSERT_EQ(rec.enters, 1);
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(rec.exits, 1);
    box.GetComponent<BoxCollider>()->SetEnabled(true);
    Step(2);
    EXPECT_EQ(rec.enters, 2);
    EXPECT_FALSE(rec.misordered);
}

TEST_F(PhysicsTest, TriggerReportsEnterAndExitToBothSides) {
    GameObject& zone = Box({0, 2, 0}, {4, 1, 4}, 0, "zone");
    zone.GetComponent<BoxCollider>()->SetTrigger(true);
    auto& zoneRec = zone.AddComponent<Recorder>();
    GameObject& ball = Sphere({0, 5, 0}, 0.25f, 1);
    auto& ballRec = ball.AddComponent<Recorder>();
    Step(100);
    EXPECT_EQ(zoneRec.triggerEnters, 1);
    EXPECT_EQ(zoneRec.triggerExits, 1);
    EXPECT_EQ(ballRec.triggerEnters, 1);
    EXPECT_EQ(ballRec.triggerExits, 1);
    EXPECT_EQ(ballRec.enters, 0);
    EXPECT_LT(ball.GetTransform().GetPosition().y, 0.0f);  // triggers never push
}

TEST_F(PhysicsTest, TriggerOnABodyDetectsGroundUnderIt) {
    Ground();
    GameObject& knight = Box({0, 0.5f, 0}, {0.5f, 1, 0.5f}, 1, "knight");
    GameObject& feet = world.CreateGameObject("feet", &knight);
    feet.GetTransform().SetLocalPosition({0, -0.5f, 0});
    auto& sensor = feet.AddComponent<BoxCollider>();
    sensor.SetSize({0.3f, 0.2f, 0.3f});
    sensor.SetTrigger(true);
    auto& rec = feet.AddComponent<Recorder>();
    Step(10);
    EXPECT_EQ(sensor.GetAttachedRigidbody(), knight.GetComponent<Rigidbody>());
    EXPECT_EQ(rec.triggerEnters, 1);
    knight.GetComponent<Rigidbody>()->SetVelocity({0, 8, 0});
    Step(20);
    EXPECT_EQ(rec.triggerExits, 1);
}

TEST_F(PhysicsTest, IgnoredLayersPassThrough) {
    GameObject& ground = Ground();
    ground.SetLayer(8);
    GameObject& box = Box({0, 2, 0}, {1, 1, 1}, 1);
    box.SetLayer(9);
    physics.IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 8));
    Step(60);
    EXPECT_LT(box.GetTransform().GetPosition().y, -1.0f);
}

namespace {
// A wall of 48 bricks knocked down by a heavy ball; returns every brick's position after `steps` steps.
std::vector<glm::vec3> KnockDownWall(bool reserve, int steps) {
    World world;
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    if (reserve) physics.ReserveSolver(5000);
    auto add = [&](glm::vec3 p, glm::vec3 size, bool dynamic) -> GameObject& {
        GameObject& go = world.CreateGameObject("box");
        go.GetTransform().SetPosition(p);
        go.AddComponent<BoxCollider>().SetSize(size);
        if (dynamic) go.AddComponent<Rigidbody>();
        return go;
    };
    add({0, -0.5f, 0}, {100, 1, 100}, false);
    std::vector<GameObject*> bricks;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) bricks.push_back(&add({col + (row % 2) * 0.5f, 0.25f + row * 0.5f, 0}, {1, 0.5f, 0.5f}, true));
    world.Run(5, world.GetTime().fixedDeltaTime);
    GameObject& ball = world.CreateGameObject("ball");
    ball.GetTransform().SetPosition({-6, 2, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.6f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetMass(40.0f);
    body.SetVelocity({25, 2, 0});
    world.Run(steps, world.GetTime().fixedDeltaTime);
    std::vector<glm::vec3> out;
    for (GameObject* b : bricks) out.push_back(b->GetTransform().GetPosition());
    return out;
}
}  // namespace

TEST(PhysicsReserve, ReservedSolverSimulatesExactlyAsAGrowingOne) {
    const std::vector<glm::vec3> grown = KnockDownWall(false, 60), reserved = KnockDownWall(true, 60);
    ASSERT_EQ(grown.size(), reserved.size());
    int moved = 0;
    for (size_t i = 0; i < grown.size(); ++i) {
        EXPECT_EQ(grown[i], reserved[i]) << "brick " << i;
        moved += grown[i].x > 6.0f;
    }
    EXPECT_GT(moved, 5);  // the wall was hit
}

}  // namespace physics_test
