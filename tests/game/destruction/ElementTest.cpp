// Castle pieces: damage thresholds, pushes, the unfreeze raise, lasers, the castle blow, drowning, restore.
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "DestructionFixture.h"
#include "common/pools/ObjectPoolManager.h"
#include "shooting/Blast.h"

namespace destruction_test {
namespace {

using Engine::GameObject;

class ElementTest : public DestructionTest {};

TEST_F(ElementTest, HitBelowThresholdStaysFrozenThenTheCrossingHitPushesWithItsOwnDamage) {
    Ground();
    DestructibleObjectElement& brick = Piece({0, 0.25f, 0});
    Frames(1);
    ASSERT_TRUE(brick.isFrozen);
    ASSERT_FLOAT_EQ(brick.rigidbodyCached->GetMass(), 2.0f);  // mass follows the break threshold

    brick.DealDamage(1.5f, {0, 0.25f, -0.25f}, {0, 0, 1}, 300.0f, true);
    EXPECT_FLOAT_EQ(brick.CurrentDamage(), 1.5f);
    EXPECT_FALSE(brick.isBroken);
    EXPECT_TRUE(brick.isFrozen);
    EXPECT_TRUE(brick.rigidbodyCached->IsKinematic());
    Frames(1);
    EXPECT_FLOAT_EQ(brick.rigidbodyCached->GetVelocity().z, 0.0f);

    // The second hit crosses 2: the push is 1.0 x 300 newtons for one 0.02 s step on 2 kg = 3 m/s.
    brick.DealDamage(1.0f, brick.GetTransform().GetPosition(), {0, 0, 1}, 300.0f, true);
    EXPECT_TRUE(brick.isBroken);
    EXPECT_FALSE(brick.isFrozen);
    EXPECT_FALSE(brick.rigidbodyCached->IsKinematic());
    Frames(1);
    EXPECT_NEAR(brick.rigidbodyCached->GetVelocity().z, 3.0f, 0.3f);
}

TEST_F(ElementTest, BreakingAndDestroyingInOneHitRaisesTheBreakFirst) {
    DestructibleObjectElement& brick = Piece({0, 0.25f, 0});
    Frames(1);
    std::vector<std::string> log;
    auto own = brick.OnElementBroken.Subscribe([&](DestructibleObjectElement* e) {
        log.push_back(e->GetGameObject().ActiveSelf() ? "broken while active" : "broken after deactivation");
    });
    auto any = DestructibleObjectElement::OnAnyElementBroken.Subscribe([&](DestructibleObjectElement*) {
        log.push_back("any");
    });
    brick.DealDamage(6.0f, {0, 0, 0}, {0, 0, 1}, 1.0f, true);
    EXPECT_EQ(log, (std::vector<std::string>{"broken while active", "any"}));
    EXPECT_FALSE(brick.GetGameObject().ActiveSelf());
    // Broken once: a further hit raises nothing.
    brick.SetDamage(7.0f);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ElementTest, UnfreezingRaisesDamageWithoutTestingTheThresholds) {
    config->minBrickDamageAfterUnfreezing = 3.0f;  // above the break threshold of 2
    Ground();
    DestructibleObjectElement& brick = Piece({0, 0.25f, 0});
    Frames(1);
    brick.Unfreeze(false, false);
    EXPECT_FLOAT_EQ(brick.CurrentDamage(), 3.0f);
    EXPECT_FALSE(brick.isBroken);
    EXPECT_EQ(brick.rigidbodyCached->GetCollisionDetectionMode(), Engine::CollisionDetectionMode::Continuous);
    brick.DealDamage(0.1f, {0, 0, 0}, {0, 0, 0}, 0.0f, false);  // the next change runs the tests
    EXPECT_TRUE(brick.isBroken);
}

TEST_F(ElementTest, LaserLeavesTheExcessBreaksAndWakesTheBrickAbove) {
    Ground();
    DestructibleObjectElement& lower = Piece({0, 0.25f, 0});
    DestructibleObjectElement& upper = Piece({0, 0.75f, 0});
    Frames(1);
    lower.SetDamage(1.0f);
    const float leftover = lower.LaserHit(5.0f, Engine::Ray{});
    EXPECT_FLOAT_EQ(leftover, 4.0f);  // 5 - 2 + 1
    EXPECT_TRUE(lower.isBroken);
    EXPECT_FALSE(lower.GetGameObject().ActiveSelf());
    EXPECT_FALSE(upper.isFrozen);
    // A laser too weak to break gives nothing back.
    EXPECT_FLOAT_EQ(upper.LaserHit(1.0f, Engine::Ray{}), 0.0f);
    EXPECT_FALSE(upper.isBroken);
}

TEST_F(ElementTest, PieceWithoutRigidBodyTakesNoPart) {
    DestructibleObjectElement& prop = Piece({0, 0.25f, 0}, {1, 0.5f, 0.5f}, false);
    Frames(2);
    EXPECT_EQ(Cache().FindNode(prop), nullptr);
    EXPECT_FALSE(prop.isFrozen);
    EXPECT_EQ(updates->ListenerCount(), 0u);
}

TEST_F(ElementTest, BrokenPieceBelowTheWaterDrownsInTheSameFrame) {
    Corvane::WaterLevel::waterLevel = 0.0f;
    DestructibleObjectElement& brick = Piece({0, 3.0f, 0});
    Frames(1);
    brick.SetDamage(2.5f);  // broken, not destroyed
    brick.Unfreeze(false, false);
    ASSERT_TRUE(brick.isBroken);
    // Falls freely from 3 m; the frame in which its origin passes the water line deactivates it.
    int frames = 0;
    while (brick.GetGameObject().ActiveSelf() && frames < 200) {
        Frames(1);
        ++frames;
        if (brick.GetGameObject().ActiveSelf()) {
            EXPECT_GE(brick.GetTransform().GetPosition().y, 0.0f);
        }
    }
    EXPECT_TRUE(brick.isDrowning);
    EXPECT_FALSE(brick.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(brick.rigidbodyCached->GetDrag(), 5.0f);
}

TEST_F(ElementTest, PieceKnockedHalfAUnitOutOfPlaceCountsAsBroken) {
    DestructibleObjectElement& brick = Piece({0, 0.25f, 0});
    Frames(1);
    brick.Unfreeze(false, false);
    brick.GetTransform().SetPosition({0.49f, 0.25f, 0});
    brick.rigidbodyCached->SetUseGravity(false);
    Frames(1);
    EXPECT_FALSE(brick.isBroken);
    brick.GetTransform().SetPosition({0.51f, 0.25f, 0});
    Frames(1);
    EXPECT_TRUE(brick.isBroken);
}

TEST_F(ElementTest, FastPieceLosesItsCollidersWhenItBreaksLoose) {
    config->disableColliderSpeedThreshold = 5.0f;
    DestructibleObjectElement& brick = Piece({0, 0.25f, 0});
    Frames(1);
    brick.Unfreeze(false, false);
    brick.rigidbodyCached->SetVelocity({0, 0, 6});
    Frames(1);
    EXPECT_FALSE(brick.GetGameObject().GetComponent<Engine::BoxCollider>()->IsEnabled());
    brick.RestorePosition();
    EXPECT_TRUE(brick.GetGameObject().GetComponent<Engine::BoxCollider>()->IsEnabled());
}

// The castle blow: half the pieces it reaches vanish at once; the others are pushed with the blast's
// fall-off, and their damage does not change.
struct BlowCase {
    bool fixedRange;
    float distance;  // from the blast centre to the piece's near face
    float expectedDamage;
};

class CastleBlowTest : public ElementTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(CastleBlowTest, PushFollowsTheFallOff) {
    const BlowCase c = GetParam();
    config->fixedExplosionRange = c.fixedRange;
    DestructibleObjectElement& brick = Piece({0, 0.25f, 0.25f});
    Engine::GameObject& blast = world.CreateGameObject("dynamite");
    blast.GetTransform().SetPosition({0, 0.25f, -c.distance});
    Frames(1);
    brick.rigidbodyCached->SetUseGravity(false);
    // Find a seed whose first draw keeps the piece (a draw above 0.5).
    uint64_t seed = 1;
    for (;; ++seed) {
        Engine::Random::InitState(seed);
        if (Engine::Random::Value() > 0.5f) break;
    }
    Engine::Random::InitState(seed);
    brick.DealRVDamage(brick.GetGameObject().GetComponent<Engine::BoxCollider>(), &blast.GetTransform(), 4.0f, 8.0f,
                       10.0f);
    EXPECT_TRUE(brick.GetGameObject().ActiveSelf());
    EXPECT_TRUE(brick.DisabledByRV());
    EXPECT_FLOAT_EQ(brick.CurrentDamage(), 0.0f);
    EXPECT_EQ(brick.rigidbodyCached->GetCollisionDetectionMode(), Engine::CollisionDetectionMode::Discrete);
    Frames(1);
    // Force = damage x knock-back along +z, for one step on a 2 kg body.
    const float expected = c.expectedDamage * 10.0f / 2.0f * world.GetTime().fixedDeltaTime;
    EXPECT_NEAR(brick.rigidbodyCached->GetVelocity().z, expected, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(FallOff, CastleBlowTest,
                         ::testing::Values(BlowCase{false, 1.0f, 8.0f * (1.0f - 1.0f / 4.0f)},
                                           BlowCase{false, 3.0f, 8.0f * (1.0f - 1.0f / 4.0f)},
                                           BlowCase{true, 1.0f, 8.0f * (1.0f - 1.0f / 16.0f)},
                                           BlowCase{true, 2.0f, 8.0f * (1.0f - 4.0f / 16.0f)},
                                           BlowCase{true, 3.0f, 8.0f * (1.0f - 9.0f / 16.0f)}));

TEST_F(ElementTest, CastleBlowRemovesAPieceOnALowDraw) {
    DestructibleObjectElement& brick = Piece({0, 0.25f, 0});
    Engine::GameObject& blast = world.CreateGameObject("dynamite");
    Frames(1);
    uint64_t seed = 1;
    for (;; ++seed) {
        Engine::Random::InitState(seed);
        if (Engine::Random::Value() <= 0.5f) break;
    }
    Engine::Random::InitState(seed);
    brick.DealRVDamage(brick.GetGameObject().GetComponent<Engine::BoxCollider>(), &blast.GetTransform(), 4.0f, 8.0f,
                       10.0f);
    EXPECT_FALSE(brick.GetGameObject().ActiveSelf());
    EXPECT_TRUE(brick.isFrozen);  // nothing else happened to it
}

}  // namespace
}  // namespace destruction_test

namespace destruction_test {
namespace {

// A cannonball blast reaching castle pieces: each piece takes the fall-off share of the blast's damage
// according to its distance (the blast itself belongs to the cannonball; the pieces count and react).
struct BlastCase {
    bool falloff;
    float distance;  // blast centre to the piece's near face
    float expectedDamage;
};

class BlastTest : public DestructionTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BlastTest, PieceTakesTheFallOffShare) {
    const BlastCase c = GetParam();
    config->brickBreakDamageThreshold = 100.0f;  // keep it frozen so only the damage is read
    config->brickDestroyDamageThreshold = 200.0f;
    DestructibleObjectElement& brick = Piece({0, 0.25f, 0.25f});
    Frames(1);
    const int hit = Blast::Explode(Engine::PhysicsWorld::Of(world), {0, 0.25f, -c.distance}, 3.0f, 4.0f, {0, 0, 1},
                                   300.0f, c.falloff, Engine::Layers::GetMask({"Destructible"}));
    EXPECT_EQ(hit, 1);
    EXPECT_NEAR(brick.CurrentDamage(), c.expectedDamage, 1e-4f);
    EXPECT_TRUE(brick.isFrozen);
}

INSTANTIATE_TEST_SUITE_P(FallOff, BlastTest,
                         ::testing::Values(BlastCase{true, 0.0f, 4.0f}, BlastCase{true, 1.5f, 4.0f * 0.75f},
                                           BlastCase{true, 2.9f, 4.0f * (1.0f - 2.9f * 2.9f / 9.0f)},
                                           BlastCase{false, 0.5f, 4.0f * (1.0f - 1.0f / 3.0f)},
                                           BlastCase{false, 2.5f, 4.0f * (1.0f - 1.0f / 3.0f)}));

}  // namespace
}  // namespace destruction_test

namespace destruction_test {
namespace {

// A broken piece that falls into the sea drowns; it throws up a splash only when it falls faster than 8 m/s.
class SplashTest : public DestructionTest, public ::testing::WithParamInterface<std::pair<float, bool>> {};

TEST_P(SplashTest, SplashOnlyForFastFalls) {
    const auto [height, splashes] = GetParam();
    Engine::GameObject& pools = world.CreateGameObject("Pools");
    Engine::Template splash{"splash", Engine::Json::parse(R"({"name": "Splash"})")};
    container.Bind<Common::ObjectPoolService>().To<Common::ObjectPoolManager>().AsSingle().WithArguments(
        &pools.GetTransform());
    container.Bind<Engine::Template>().WithId("WaterSplashesParticle").FromInstance(&splash);
    Corvane::WaterLevel::waterLevel = 0.0f;
    DestructibleObjectElement& brick = Piece({2, height, 3});
    Frames(1);
    brick.SetDamage(2.5f);
    brick.Unfreeze(false, false);
    for (int i = 0; i < 200 && brick.GetGameObject().ActiveSelf(); ++i) Frames(1);
    ASSERT_FALSE(brick.GetGameObject().ActiveSelf());
    Engine::GameObject* made = world.Find("Splash");
    EXPECT_EQ(made != nullptr, splashes);
    if (made) {
        EXPECT_EQ(made->GetTransform().GetPosition(), glm::vec3(2, 0, 3));  // at the water line, under the piece
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, SplashTest,
                         ::testing::Values(std::make_pair(2.0f, false), std::make_pair(6.0f, true)));

}  // namespace
}  // namespace destruction_test

namespace destruction_test {
namespace {

class FragileTest : public DestructionTest {};

TEST_F(FragileTest, FragilePieceUsesItsOwnThresholdsLookAndBreakEffect) {
    Engine::GameObject& pools = world.CreateGameObject("Pools");
    auto fragile = std::make_shared<FragileBricksConfig>();
    fragile->breakDamageThreshold = 1.0f;
    fragile->destroyDamageThreshold = 3.0f;
    fragile->material = std::make_shared<Engine::Material>(nullptr, "Splinters");
    fragile->destroPatricle = std::make_shared<Engine::Template>(
        Engine::Template{"dust", Engine::Json::parse(R"({"name": "Dust"})")});
    config->fragileBricksHealthConfig = fragile;
    container.Bind<Common::ObjectPoolService>().To<Common::ObjectPoolManager>().AsSingle().WithArguments(
        &pools.GetTransform());
    DestructibleObjectElement& plank = Piece({4, 0.25f, 0}, {2, 0.25f, 1}, true, true);
    DestructibleObjectElement& brick = Piece({0, 0.25f, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(plank.BreakDamage(), 1.0f);
    EXPECT_FLOAT_EQ(plank.DestroyDamage(), 3.0f);
    EXPECT_FLOAT_EQ(plank.rigidbodyCached->GetMass(), 1.0f);
    EXPECT_EQ(plank.GetGameObject().GetComponent<Engine::MeshRenderer>()->GetSharedMaterial(), fragile->material);
    EXPECT_FLOAT_EQ(brick.BreakDamage(), 2.0f);  // ordinary pieces keep the brick thresholds

    EXPECT_EQ(world.Find("Dust"), nullptr);
    plank.SetDamage(1.2f);
    Engine::GameObject* dust = world.Find("Dust");
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->GetTransform().GetPosition(), glm::vec3(4, 0.25f, 0));
}

}  // namespace
}  // namespace destruction_test
