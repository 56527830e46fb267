// Rubble smoke on a real world: bricks that rest join groups, groups smoke, leave and merge.
#include "DestructionFixture.h"
#include "common/pools/ObjectPoolManager.h"
#include "destruction/SmokeConfig.h"
#include "destruction/SmokeManager.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameState.h"

namespace destruction_test {
namespace {

class SmokeTest : public DestructionTest {
protected:
    SmokeTest() {
        config->smokeConfig = std::make_shared<SmokeConfig>();
        config->smokeConfig->smokeTemplate = Engine::Resources::Load<Engine::Template>("templates/effects/RubbleSmoke");
        Engine::GameObject& pools = world.CreateGameObject("Pools");
        container.Bind<Common::ObjectPoolService>().To<Common::ObjectPoolManager>().AsSingle().WithArguments(
            &pools.GetTransform());
        container.Bind<SmokeManager>().AsSingle().NonLazy();
        Start();
        smoke = container.Resolve<SmokeManager>();
        Ground();
    }

    /// A broken brick resting on the ground at (x, z).
    DestructibleObjectElement& Rubble(float x, float z) {
        DestructibleObjectElement& brick = Piece({x, 0.25f, z});
        brick.BreakObject();
        return brick;
    }

    SmokeManager* smoke = nullptr;
};

TEST_F(SmokeTest, SevenRestingBricksFormOneSmokingGroupAtTheirMean) {
    for (int i = 0; i < 6; ++i) Rubble(i * 0.6f, 0);
    Frames(2);
    ASSERT_EQ(smoke->RubbleGroups().size(), 1u);
    const RubbleGroup& group = *smoke->RubbleGroups().front();
    EXPECT_EQ(group.elements.size(), 6u);
    EXPECT_FALSE(group.isSmoking);
    Rubble(3.6f, 0);
    Frames(2);
    ASSERT_EQ(smoke->RubbleGroups().size(), 1u);
    EXPECT_TRUE(group.isSmoking);
    EXPECT_NEAR(group.center.x, 0.6f * 21.0f / 7.0f, 1e-3f);  // (0 + 0.6 + ... + 3.6) / 7
    ASSERT_NE(group.Smoke(), nullptr);
    EXPECT_NEAR(group.Smoke()->GetTransform().GetPosition().x, group.center.x, 1e-4f);
    EXPECT_TRUE(group.Smoke()->GetComponent<Engine::ParticleSystem>()->emissionEnabled);
}

TEST_F(SmokeTest, MovingBricksWaitAndOnlyFiveAreDeferredPerFrame) {
    std::vector<DestructibleObjectElement*> sliding;
    for (int i = 0; i < 8; ++i) sliding.push_back(&Rubble(i * 1.5f, 10));
    DestructibleObjectElement& resting = Rubble(0, -10);
    Frames(1);  // started: the pieces know their bodies
    for (DestructibleObjectElement* brick : sliding) {
        brick->Unfreeze(false, false);
        brick->rigidbodyCached->SetUseGravity(false);
        brick->rigidbodyCached->SetVelocity({0, 0, 3});  // sliding off, faster than 0.2
    }
    smoke->OnGameStateChanged(GameState::Menu);  // a clean start: no group, nothing queued
    for (DestructibleObjectElement* brick : sliding) smoke->OnElementBroken(brick);
    smoke->OnElementBroken(&resting);  // queued behind the sliding ones

    smoke->UpdateToDoQueue();
    EXPECT_EQ(smoke->QueuedCount(), 9u);  // five deferred, the rest not yet looked at this frame
    EXPECT_TRUE(smoke->RubbleGroups().empty());
    smoke->UpdateToDoQueue();
    EXPECT_EQ(smoke->QueuedCount(), 8u);  // the resting brick joined; the sliding ones still wait
    EXPECT_EQ(smoke->RubbleGroups().size(), 1u);
}

TEST_F(SmokeTest, ABrickRollingAwayLeavesAndTheSmokeStops) {
    std::vector<DestructibleObjectElement*> bricks;
    for (int i = 0; i < 7; ++i) bricks.push_back(&Rubble(i * 0.6f, 0));
    Frames(2);
    const RubbleGroup& group = *smoke->RubbleGroups().front();
    ASSERT_TRUE(group.isSmoking);
    // One brick is carried far out of reach.
    DestructibleObjectElement& rolled = *bricks.front();
    rolled.Freeze();
    rolled.GetTransform().SetPosition({30, 0.25f, 0});
    for (int i = 0; i < 20 && group.elements.size() == 7; ++i) Frames(1);
    EXPECT_EQ(group.elements.size(), 6u);
    EXPECT_FALSE(group.isSmoking);
    Frames(2);
    EXPECT_EQ(smoke->RubbleGroups().size(), 2u);  // it rests elsewhere: a group of its own
}

TEST_F(SmokeTest, NonSmokingGroupsInReachMergeAndSmokingOnesNever) {
    for (const bool smoking : {false, true}) {
        SCOPED_TRACE(smoking);
        smoke->OnGameStateChanged(GameState::Menu);  // clears every group and the queue
        EXPECT_TRUE(smoke->RubbleGroups().empty());
        const int count = smoking ? 7 : 2;
        RubbleGroup* a = smoke->CreateRubbleGroup({});
        RubbleGroup* b = smoke->CreateRubbleGroup({});
        for (int i = 0; i < count; ++i) {
            a->AddElement(&Rubble(100 + i * 0.3f, smoking ? 50 : 0));
            b->AddElement(&Rubble(102 + i * 0.3f, smoking ? 50 : 0));
        }
        smoke->TryMergeRubbleGroups();
        if (smoking) {
            EXPECT_EQ(smoke->RubbleGroups().size(), 2u);
        } else {
            ASSERT_EQ(smoke->RubbleGroups().size(), 1u);
            EXPECT_EQ(a->elements.size(), 4u);
            EXPECT_FLOAT_EQ(a->radiusSquared, 2.5f * 2.5f * 1.25f);
        }
    }
}

}  // namespace
}  // namespace destruction_test
