// Knights and the king from their real templates on a Bullet world: falls, the ragdoll at rest, deaths.
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "DestructionFixture.h"
#include "destruction/King.h"
#include "destruction/Knight.h"
#include "destruction/RagdollKnightsConfig.h"
#include "engine/physics/Joint.h"
#include "game/config/LevelConfigs.h"

namespace destruction_test {
namespace {

class KnightTest : public DestructionTest {
protected:
    KnightTest() {
        config->ragdollKnights = std::make_shared<RagdollKnightsConfig>();
        config->knockbackMultiplier = 300.0f;
        deaths = Knight::KnightDied.Subscribe([this](Knight* k) { died.push_back(k); });
    }

    /// The authored knight (or king) standing with its feet at `feet`.
    Knight* Spawn(const std::string& path, glm::vec3 feet) {
        Start();
        Engine::InstantiateParams params;
        params.position = feet;
        std::string error;
        Engine::GameObject* object = container.Instantiate(world, path, params, &error);
        EXPECT_NE(object, nullptr) << error;
        return object ? object->GetComponent<Knight>() : nullptr;
    }

    std::vector<Knight*> died;
    Engine::Subscription deaths;
};

struct FallCase {
    float drop;  // height of the support the knight stands on
    bool dies;
    int settle;  // frames on its support before the support goes (long enough to come to rest, or not)
    bool restoredFirst = false;  // stood up again by a restore (and come to rest again) before it goes
};

class KnightFallTest : public KnightTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(KnightFallTest, DiesFromAFallAboveTheThresholdOnly) {
    const FallCase c = GetParam();
    Ground();
    DestructibleObjectElement& support = Piece({0, c.drop - 0.25f, 0}, {1.0f, 0.5f, 1.0f});
    Knight* knight = Spawn("templates/knights/Knight", {0, c.drop, 0});
    ASSERT_NE(knight, nullptr);
    Frames(c.settle);
    ASSERT_FALSE(knight->IsDead());
    EXPECT_NEAR(knight->GetTransform().GetPosition().y, c.drop, 0.05f);  // standing on its support
    EXPECT_EQ(knight->IsResting(), c.settle > 50);  // at rest its body turns kinematic
    if (c.restoredFirst) {
        knight->RestorePosition();
        Frames(c.settle);
        ASSERT_TRUE(knight->IsResting());
    }

    support.DestroyObject();  // the ground under its feet is gone
    Frames(150);
    EXPECT_EQ(knight->IsDead(), c.dies);
    EXPECT_EQ(died.size(), c.dies ? 1u : 0u);
    if (!c.dies) {
        EXPECT_NEAR(knight->GetTransform().GetPosition().y, 0.0f, 0.05f);  // landed upright
    }
}

INSTANTIATE_TEST_SUITE_P(Drops, KnightFallTest,
                         ::testing::Values(FallCase{0.5f, false, 5}, FallCase{3.0f, true, 5}, FallCase{0.5f, false, 100},
                                           FallCase{3.0f, true, 100}, FallCase{3.0f, true, 100, true}),
                         [](const auto& info) {
                             return std::string(info.param.dies ? "High" : "Low") + (info.param.settle > 50 ? "FromRest" : "") +
                                    (info.param.restoredFirst ? "AfterRestore" : "");
                         });

TEST_F(KnightTest, ARestingKnightMovesWithASupportThatStartsToFall) {
    Ground();
    DestructibleObjectElement& support = Piece({0, 2.75f, 0}, {1.0f, 0.5f, 1.0f});
    Knight* knight = Spawn("templates/knights/Knight", {0, 3.0f, 0});
    ASSERT_NE(knight, nullptr);
    Frames(100);
    ASSERT_TRUE(knight->IsResting());
    support.Unfreeze(false, false);  // the piece drops to the ground; the touch wakes the knight on it
    Frames(120);
    EXPECT_LT(support.GetTransform().GetPosition().y, 0.3f);
    EXPECT_LT(knight->GetTransform().GetPosition().y, 0.6f);  // not left standing in the air
}

TEST_F(KnightTest, RagdollLiesStillWithinItsJointLimitsAfterFiveSeconds) {
    Ground(200.0f);
    Knight* knight = Spawn("templates/knights/Knight", {0, 0, 0});
    ASSERT_NE(knight, nullptr);
    Frames(10);
    const auto& bones = knight->RagdollBodies();
    ASSERT_EQ(bones.size(), 6u);  // hips, head, two arms, two legs
    // Thrown by a blast from the side and a little below.
    EXPECT_FALSE(knight->DealDamage(2.0f, {}, glm::normalize(glm::vec3(1, 0.5f, 0.2f)), 300.0f, true));
    ASSERT_TRUE(knight->IsDead());
    Frames(250);  // five seconds

    Engine::Rigidbody* hips = bones.front();
    for (Engine::Rigidbody* bone : bones) {
        SCOPED_TRACE(bone->GetName());
        EXPECT_LT(glm::length(bone->GetVelocity()), 0.1f);  // lies still
        EXPECT_GT(bone->GetPosition().y, -0.05f);          // not through the ground
        auto* joint = bone->GetGameObject().GetComponent<Engine::CharacterJoint>();
        if (bone == hips) continue;
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(joint->GetConnectedBody(), hips);
        EXPECT_FALSE(joint->IsBroken());
        // Joined: the limb's pivot is where the hips carry it (its rest offset in the hips' frame).
        const glm::vec3 carried = hips->GetPosition() + hips->GetRotation() * bone->GetTransform().GetLocalPosition();
        EXPECT_LT(glm::length(bone->GetPosition() - carried), 0.06f);
        // Within limits: the limb's length axis has swung no farther from its rest direction than the cone.
        const glm::vec3 axis = glm::normalize(joint->GetAxis());
        const glm::vec3 rest = hips->GetRotation() * bone->GetTransform().GetLocalRotation() * axis;
        const glm::vec3 now = bone->GetRotation() * axis;
        const float swing = glm::degrees(std::acos(std::clamp(glm::dot(rest, now), -1.0f, 1.0f)));
        EXPECT_LE(swing, joint->GetSwing1Limit() + 8.0f);
    }
    EXPECT_EQ(died.size(), 1u);  // hit again while dead: no second death
    knight->DealDamage(2.0f, {}, {0, 1, 0}, 300.0f, true);
    EXPECT_EQ(died.size(), 1u);
}

TEST_F(KnightTest, KingShowsOnlyWithTheBossSettingAndDiesLikeAKnight) {
    for (const bool kingOnCastle : {false, true}) {
        SCOPED_TRACE(kingOnCastle);
        config->ragdollKnights = nullptr;  // the king does not depend on the knights' configuration
        config->bossConfig = std::make_shared<BossConfig>();
        config->bossConfig->hasKingOnTheCastle = kingOnCastle;
        Knight* king = Spawn("templates/knights/King", {kingOnCastle ? 5.0f : -5.0f, 0, 0});
        ASSERT_NE(king, nullptr);
        EXPECT_NE(dynamic_cast<King*>(king), nullptr);
        EXPECT_EQ(king->GetGameObject().ActiveSelf(), kingOnCastle);
        if (!kingOnCastle) continue;
        Knight* knight = Spawn("templates/knights/Knight", {-8, 0, 0});
        EXPECT_FALSE(knight->GetGameObject().ActiveSelf());  // no knights without their configuration
        Ground();
        Frames(10);
        king->DealDamage(1.0f, {}, {0, 0, 1}, 0.0f, true);
        EXPECT_TRUE(king->IsDead());
        ASSERT_EQ(died.size(), 1u);
        EXPECT_EQ(died[0], king);
        king->RestorePosition();
        EXPECT_FALSE(king->IsDead());
        EXPECT_FLOAT_EQ(king->CurrentDamage(), 0.0f);
    }
}

TEST_F(KnightTest, HitsAddUpToTheBreakDamage) {
    Ground();
    Knight* knight = Spawn("templates/knights/Knight", {0, 0, 0});
    Frames(10);
    knight->DealDamage(0.9f, {}, {}, 0.0f, false);  // a brick at 9 units per second
    EXPECT_FALSE(knight->IsDead());
    EXPECT_FLOAT_EQ(knight->LaserHit(0.05f, Engine::Ray{}), 0.0f);  // the beam stops at the knight
    EXPECT_FALSE(knight->IsDead());
    knight->DealDamage(0.9f, {}, {}, 0.0f, false);
    EXPECT_TRUE(knight->IsDead());
}

}  // namespace
}  // namespace destruction_test
