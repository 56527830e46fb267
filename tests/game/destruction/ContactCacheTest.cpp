// The contact graph in a real Bullet world: probing neighbours, chain wake-ups, refreezing, contact ends.
#include <vector>

#include "DestructionFixture.h"
#include "destruction/GroundCheckTrigger.h"
#include "destruction/DestructibleWakeQueue.h"
#include "destruction/GroundObjectElement.h"
#include "engine/physics/Collision.h"

namespace destruction_test {
namespace {

// Places a few pieces or the tower fixture in a physics world and checks who counts as touching
// whom, how a wake-up travels and which ground hits are reported. The first frame fills the
// contact graph, so tests step once before they look up a node or start a chain. Unfreeze with a
// first argument of true passes the wake-up on to touching pieces that lie higher, while false
// wakes that piece alone. The queue tests build on the same fixture and limit how many pieces a
// chain may wake per step.
class ContactCacheTest : public DestructionTest {};

TEST_F(ContactCacheTest, FacesThatTouchAreNeighboursAGapOfSixHundredthsIsNot) {
    DestructibleObjectElement& a = Piece({0, 0.25f, 0});
    DestructibleObjectElement& touching = Piece({1.0f, 0.25f, 0});   // face to face
    // Pieces are 1.0 wide, so centres 1.06 apart leave a gap of 0.06, which the probe must not
    // bridge.
    DestructibleObjectElement& apart = Piece({-1.06f, 0.25f, 0});    // 0.06 away
    Frames(1);
    const DestructibleCache::Node* node = Cache().FindNode(a);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->IsTouching(touching));
    EXPECT_FALSE(node->IsTouching(apart));
    EXPECT_FALSE(node->IsTouching(a));
}

TEST_F(ContactCacheTest, BrickStandingOnTheGroundStartsGroundedWithoutAnImpact) {
    Ground();
    int impacts = 0;
    // Subscribed before the first frame, so that a false impact from the brick already on the
    // ground would be counted.
    auto sub = DestructibleObjectElement::OnAnyElementHitGround.Subscribe([&](DestructibleObjectElement*) { ++impacts; });
    DestructibleObjectElement& standing = Piece({0, 0.25f, 0});
    DestructibleObjectElement& high = Piece({3, 2.0f, 0});
    Frames(1);
    EXPECT_TRUE(standing.IsGrounded);
    EXPECT_FALSE(high.IsGrounded);
    standing.Unfreeze(false, false);
    high.Unfreeze(false, false);
    Frames(60);  // the high one falls and lands
    EXPECT_TRUE(high.IsGrounded);
    // Only the falling brick counts. The standing one was grounded from the start, and waking it
    // does not report a hit.
    EXPECT_EQ(impacts, 1);
}

TEST_F(ContactCacheTest, WithOptimisationTheCacheIgnoresGroundHits) {
    Ground();
    // Set before the pieces exist. The drop is the same as in the test above, where the brick
    // lands within 60 frames, so zero impacts here means ignored and not still falling.
    Cache().UseOptimisation = true;
    int impacts = 0;
    auto sub = DestructibleObjectElement::OnAnyElementHitGround.Subscribe([&](DestructibleObjectElement*) { ++impacts; });
    DestructibleObjectElement& high = Piece({3, 2.0f, 0});
    Frames(1);
    high.Unfreeze(false, false);
    Frames(60);
    EXPECT_FALSE(high.IsGrounded);
    EXPECT_EQ(impacts, 0);
}

TEST_F(ContactCacheTest, AuthoredTowerWakesFromTheBottomButNotFromTheTop) {
    Ground();
    Engine::GameObject* tower = Load("../tests/fixtures/destruction/tower");
    ASSERT_NE(tower, nullptr);
    Frames(1);
    auto* root = tower->GetComponent<DestructibleObjectRoot>();
    ASSERT_NE(root, nullptr);
    std::vector<DestructibleObjectElement*> pieces = root->elements;
    ASSERT_GT(pieces.size(), 10u);
    for (DestructibleObjectElement* e : pieces) ASSERT_TRUE(e->isFrozen);

    // The comparison is strict, so among pieces of equal height the first in the list wins.
    auto byHeight = [&](bool highest) {
        DestructibleObjectElement* best = pieces.front();
        for (DestructibleObjectElement* e : pieces) {
            const float y = e->transformCached().GetPosition().y, b = best->transformCached().GetPosition().y;
            if (highest ? y > b : y < b) best = e;
        }
        return best;
    };
    byHeight(true)->Unfreeze(true, false);  // the roof
    int awake = 0;
    for (DestructibleObjectElement* e : pieces) awake += !e->isFrozen;
    // Only the roof itself is awake: a chain goes upwards, and the pieces below carry on resting.
    EXPECT_EQ(awake, 1);

    DestructibleObjectElement* bottom = byHeight(false);
    bottom->Unfreeze(true, false);  // one brick of the lowest course: its neighbour there stays frozen
    for (DestructibleObjectElement* e : pieces) {
        // Bricks of the lowest course have their centre at 0.25 and the next course lies above
        // 0.3, so this picks out exactly that course.
        const bool lowestCourse = e->transformCached().GetPosition().y < 0.3f;
        if (lowestCourse) {
            // True for every brick of the course but the one that was hit.
            EXPECT_EQ(e->isFrozen, e != bottom) << e->GetGameObject().GetPath();
        } else {
            EXPECT_FALSE(e->isFrozen) << e->GetGameObject().GetPath();
        }
    }
}

TEST_F(ContactCacheTest, PiecesLevelWithinOneHundredthNeverWakeEachOther) {
    DestructibleObjectElement& a = Piece({0, 0.25f, 0});
    // The centres differ by 0.009, just under the limit of 0.01, and the faces touch, so only the
    // height rule can hold the wake-up back.
    DestructibleObjectElement& b = Piece({1.0f, 0.259f, 0});
    Frames(1);
    a.Unfreeze(true, false);
    EXPECT_TRUE(b.isFrozen);
    // Frozen again so that the second wake-up, from the higher piece to the lower, starts from the
    // same state. No frame runs in between, so nothing has moved.
    a.Freeze();
    b.Unfreeze(true, false);
    EXPECT_TRUE(a.isFrozen);
}

TEST_F(ContactCacheTest, WokenBrickRestingOnAFrozenOneFreezesWhenItSleeps) {
    Ground();
    DestructibleObjectElement& lower = Piece({0, 0.25f, 0});
    DestructibleObjectElement& upper = Piece({0, 0.75f, 0});
    Frames(1);
    // Wakes the upper brick alone; the lower one must stay frozen for it to rest on.
    upper.Unfreeze(false, false);
    ASSERT_FALSE(upper.isFrozen);
    int frames = 0;
    // The limit of 600 frames, 12 s, turns a brick that never sleeps into a failed check instead
    // of an endless loop.
    while (!upper.isFrozen && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(upper.isFrozen);
    EXPECT_TRUE(lower.isFrozen);
    EXPECT_NEAR(upper.GetTransform().GetPosition().y, 0.75f, 0.01f);
}

TEST_F(ContactCacheTest, AfterTheContactEndsAWakeUpNoLongerReachesTheOtherPiece) {
    Ground();
    DestructibleObjectElement& lower = Piece({0, 0.25f, 0});
    DestructibleObjectElement& upper = Piece({0, 0.75f, 0});
    Frames(1);
    ASSERT_TRUE(Cache().FindNode(lower)->IsTouching(upper));
    // Both move, then the upper one is lifted away: the contact between them ends.
    lower.Unfreeze(true, false);
    ASSERT_FALSE(upper.isFrozen);
    Frames(5);
    // Without gravity the piece stays at height 3 and cannot drop back onto the lower one during
    // the next frames.
    upper.rigidbodyCached->SetUseGravity(false);
    upper.GetTransform().SetPosition({0, 3.0f, 0});
    Frames(3);
    EXPECT_FALSE(Cache().FindNode(lower)->IsTouching(upper));
    // Both are frozen again so that the last wake-up can tell whether the old link still exists:
    // through it the upper piece would wake.
    lower.Freeze();
    upper.Freeze();
    lower.Unfreeze(true, false);
    EXPECT_TRUE(upper.isFrozen);
}

// A chain longer than the step's wake budget: what is beyond it wakes on the next steps, lowest first.
class WakeQueueTest : public ContactCacheTest {
protected:
    // Pieces are 0.5 high and stacked face to face with centres at 0.25, 0.75, 1.25 and so on.
    // Index 0 is the bottom, so index order is also the order in which a chain must wake them.
    std::vector<DestructibleObjectElement*> Column(int count) {
        Ground();
        std::vector<DestructibleObjectElement*> column;
        for (int i = 0; i < count; ++i) column.push_back(&Piece({0, 0.25f + 0.5f * static_cast<float>(i), 0}));
        Frames(1);
        return column;
    }
    // Counts awake pieces up to the first frozen one. Awake, awake, frozen gives 2; awake, frozen,
    // awake gives -1, so a wrong order cannot pass as a smaller count.
    static int AwakeFromBottom(const std::vector<DestructibleObjectElement*>& column) {
        int n = 0;
        while (n < static_cast<int>(column.size()) && !column[static_cast<size_t>(n)]->isFrozen) ++n;
        for (size_t i = static_cast<size_t>(n); i < column.size(); ++i)
            if (!column[i]->isFrozen) return -1;  // a piece woke out of order
        return n;
    }
    DestructibleWakeQueue& Queue() { return DestructibleWakeQueue::Of(world); }
};

TEST_F(WakeQueueTest, ChainBeyondTheBudgetWakesOverTheNextStepsLowestFirst) {
    std::vector<DestructibleObjectElement*> column = Column(10);
    // Set after the column is built and before the hit, since the chain draws on the budget at
    // once.
    Queue().SetBudget(4);
    column[0]->Unfreeze(true, false);
    // The piece that was hit counts as well: itself and three above it make 4.
    EXPECT_EQ(AwakeFromBottom(column), 4);
    EXPECT_TRUE(column[4]->WakePending());
    EXPECT_FALSE(column[5]->WakePending());  // found only once the piece under it wakes
    Frames(1);  // the hit has spent the budget of the step that follows it
    EXPECT_EQ(AwakeFromBottom(column), 4);
    Frames(1);
    EXPECT_EQ(AwakeFromBottom(column), 8);
    Frames(1);
    // Only two of the ten are left, so this step does not use its whole budget.
    EXPECT_EQ(AwakeFromBottom(column), 10);
    EXPECT_EQ(Queue().Pending(), 0u);
    for (DestructibleObjectElement* e : column) EXPECT_FALSE(e->WakePending());
}

TEST_F(WakeQueueTest, PiecesHitDirectlyWakeAtOncePastTheBudget) {
    std::vector<DestructibleObjectElement*> column = Column(3);
    Queue().SetBudget(1);
    // No chain is passed on here; each piece is hit itself, so all three wake although the budget
    // is 1.
    for (DestructibleObjectElement* e : column) e->Unfreeze(false, false);
    EXPECT_EQ(AwakeFromBottom(column), 3);
    EXPECT_EQ(Queue().Pending(), 0u);
}

TEST_F(WakeQueueTest, RebuiltOrDestroyedPieceLosesItsTurn) {
    std::vector<DestructibleObjectElement*> column = Column(3);
    Queue().SetBudget(1);
    // The hit uses up the budget of 1, which leaves the second piece waiting in the queue.
    column[0]->Unfreeze(true, false);
    ASSERT_TRUE(column[1]->WakePending());
    column[1]->RestorePosition();
    // The first frame has no budget left after the hit, so it takes the second to show that the
    // turn is really gone.
    Frames(2);
    EXPECT_TRUE(column[1]->isFrozen);
    // The top piece is found only when the one under it wakes, and that never happened.
    EXPECT_TRUE(column[2]->isFrozen);

    column[0]->Freeze();
    column[0]->Unfreeze(true, false);
    ASSERT_TRUE(column[1]->WakePending());
    // The pointer in column[1] is dead from here on; only the other two pieces may still be used.
    world.DestroyImmediate(column[1]->GetGameObject());
    Frames(2);  // the queue skips the destroyed piece instead of following it
    EXPECT_EQ(Queue().Pending(), 0u);
    EXPECT_TRUE(column[2]->isFrozen);
}

}  // namespace
}  // namespace destruction_test

namespace destruction_test {
namespace {

// Optimised mode: the castle's own ground reports first impacts, the cache no longer does.
TEST_F(ContactCacheTest, OptimisedCastleGroundReportsTheFirstImpactOnce) {
    // Must be set before the castle is built, because the mode decides how the castle sets up its
    // ground and pieces.
    config->useOptimizationConfig = true;
    int impacts = 0;
    auto sub = DestructibleObjectElement::OnAnyElementHitGround.Subscribe([&](DestructibleObjectElement*) { ++impacts; });
    DestructibleObjectRoot& root = Root();
    Engine::GameObject& foundation = world.CreateGameObject("Foundation", &root.GetGameObject());
    foundation.SetLayer(Engine::Layers::NameToLayer("Ground"));
    // The box is 1 thick and centred at -0.5, so its top lies at height 0.
    foundation.GetTransform().SetPosition({0, -0.5f, 0});
    foundation.AddComponent<Engine::BoxCollider>().SetSize({20, 1, 20});
    DestructibleObjectElement& high = Piece({0, 3.0f, 0});
    FinishCastle();
    Frames(1);
    // The test never adds this component; setting up the castle puts it on the child in the Ground
    // layer.
    EXPECT_NE(foundation.GetComponent<GroundObjectElement>(), nullptr);
    EXPECT_TRUE(Cache().UseOptimisation);
    ASSERT_TRUE(high.isFrozen);
    high.Unfreeze(false, false);
    EXPECT_TRUE(high.Subscribed());  // optimised pieces get per-frame calls only while awake
    Frames(80);
    EXPECT_TRUE(high.IsGrounded);
    EXPECT_EQ(impacts, 1);
}

TEST_F(ContactCacheTest, GroundCheckTriggerTellsWhenTheFirstEntersAndTheLastLeaves) {
    Engine::GameObject& feet = world.CreateGameObject("Feet");
    auto& trigger = feet.AddComponent<Engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({1, 1, 1});
    auto& check = feet.AddComponent<GroundCheckTrigger>();
    std::vector<bool> log;
    auto sub = check.OnGrounded.Subscribe([&](bool grounded) { log.push_back(grounded); });
    auto slab = [&](glm::vec3 p) -> Engine::GameObject& {
        Engine::GameObject& go = world.CreateGameObject("Slab");
        go.GetTransform().SetPosition(p);
        go.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        // The slabs hang in the trigger box; with gravity they would fall out of it and end the
        // contact by themselves.
        go.AddComponent<Engine::Rigidbody>().SetUseGravity(false);
        return go;
    };
    Engine::GameObject& a = slab({0, 0, 0});
    Engine::GameObject& b = slab({0.2f, 0, 0});
    Frames(2);
    // Two colliders are inside, but only the first one to enter is reported.
    EXPECT_EQ(log, std::vector<bool>{true});
    EXPECT_EQ(check.currentColliders.size(), 2u);
    // Switching an object off counts as leaving, so its collider must drop out of the list without
    // a move.
    a.SetActive(false);
    Frames(1);
    // One slab is still inside, so nothing new is reported until the last one goes.
    EXPECT_EQ(log, std::vector<bool>{true});
    EXPECT_EQ(check.currentColliders.size(), 1u);
    b.SetActive(false);
    Frames(1);
    EXPECT_EQ(log, (std::vector<bool>{true, false}));
    EXPECT_TRUE(check.currentColliders.empty());
}

}  // namespace
}  // namespace destruction_test
