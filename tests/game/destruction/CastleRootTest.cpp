// The castle root: health from broken pieces, the destroyed signal, the movement window, frenzy corners and
// the rebuild in place.
#include <vector>

#include "DestructionFixture.h"

namespace destruction_test {
namespace {

// Breaks pieces of small castles and steps frames to see what the castle root makes of it: health,
// the destroyed signal, the movement window, frenzy corners, pivot and rebuild. Most tests start
// with RowCastle, which builds the pieces, hooks the signals to the counters and runs one frame,
// and then call Break to use up pieces from the start of the row. Settings in config go in before
// the castle is built. A break changes the health values at once, but events and window changes
// come with the next frame, so tests step a frame before reading the log or counters.
class CastleRootTest : public DestructionTest {
protected:
    /// A castle of `count` pieces in a row, each standing on the ground.
    DestructibleObjectRoot& RowCastle(int count, float threshold = 0.6f) {
        Ground(200.0f);
        DestructibleObjectRoot& root = Root(threshold);
        // Pieces are 1.0 wide and stand 1.5 apart, so gaps of 0.5 keep them from being neighbours
        // and nothing spreads from one to the next.
        for (int i = 0; i < count; ++i) pieces.push_back(&Piece({i * 1.5f, 0.25f, 0}));
        FinishCastle();
        healthLog.clear();
        // Subscribed before the first frame, so an event of that frame lands in the log too. A
        // test that compares the whole log clears it first.
        health = root.onHealthChanged.Subscribe([this](float h) { healthLog.push_back(h); });
        // This signal and the next belong to the class, not to one root, so the counters take in
        // every castle in the world.
        destroyed = DestructibleObjectRoot::onObjectDestroyed.Subscribe([this](DestructibleObjectRoot*) { ++destroyedCount; });
        ended = DestructibleObjectRoot::onMovementEnded.Subscribe([this] { ++endedCount; });
        Frames(1);
        return root;
    }
    // The index runs on between calls: Break(5) and then Break(2) take pieces 0 to 4 and then 5
    // and 6. The total over a test must not exceed the count given to RowCastle.
    void Break(int n) {
        for (int i = 0; i < n; ++i) pieces[static_cast<size_t>(broken++)]->BreakObject();
    }

    std::vector<DestructibleObjectElement*> pieces;
    std::vector<float> healthLog;
    int broken = 0, destroyedCount = 0, endedCount = 0;
    Engine::Subscription health, destroyed, ended;
};

// The expected value is (intact share - threshold) / (1 - threshold), not below 0, with the
// threshold first adjusted by the multiplier.
struct HealthCase {
    float threshold;
    float multiplier;
    int brokenOfHundred;
    float expected;
};

class HealthMathTest : public CastleRootTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthMathTest, HealthFromBrokenPieces) {
    const HealthCase c = GetParam();
    config->healthMultiplier = c.multiplier;
    DestructibleObjectRoot& root = RowCastle(100, c.threshold);
    Break(c.brokenOfHundred);
    // Read without stepping a frame: Health() already counts the breaks, only the event waits.
    EXPECT_NEAR(root.Health(), c.expected, 1e-5f);
}

// With threshold 0.6, 20 broken give (0.8 - 0.6) / 0.4 = 0.5, and 60 broken would give -0.5, which
// is cut to 0. With 0.75, 5 broken give (0.95 - 0.75) / 0.25 = 0.8.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, HealthMathTest,
    ::testing::Values(HealthCase{0.6f, 1.0f, 0, 1.0f}, HealthCase{0.6f, 1.0f, 20, 0.5f},
                      HealthCase{0.6f, 1.0f, 40, 0.0f}, HealthCase{0.6f, 1.0f, 60, 0.0f},
                      // M >= 1 divides the threshold: 0.3, so 20 broken leave (0.8 - 0.3) / 0.7.
                      HealthCase{0.6f, 2.0f, 20, 0.5f / 0.7f},
                      // M < 1 moves it towards 1: 1 + (0.6 - 1) x 0.5 = 0.8, so 10 broken give 0.5.
                      HealthCase{0.6f, 0.5f, 10, 0.5f},
                      // M = 0 puts the threshold at 1: always 0.
                      HealthCase{0.6f, 0.0f, 0, 0.0f}, HealthCase{0.75f, 1.0f, 5, 0.8f}));

TEST_F(CastleRootTest, BreaksOfOneFrameGiveOneHealthEventAndOneDestroyedSignal) {
    DestructibleObjectRoot& root = RowCastle(10, 0.6f);
    healthLog.clear();
    Break(5);  // health 0 (0.5 is below 0.6)
    EXPECT_FLOAT_EQ(root.CurrentHealth(), 5.0f);
    EXPECT_TRUE(healthLog.empty());  // consumed in the next frame
    Frames(1);
    EXPECT_EQ(healthLog, std::vector<float>{0.0f});
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_TRUE(root.IsDestroyed);
    // Later breaks keep lowering health and reporting it, never destroying twice.
    Break(2);
    Frames(1);
    // The second 0 shows that a break is reported even when the health value stays the same.
    EXPECT_EQ(healthLog, (std::vector<float>{0.0f, 0.0f}));
    // CurrentHealth counts intact pieces: 10 - 5 - 2 = 3.
    EXPECT_FLOAT_EQ(root.CurrentHealth(), 3.0f);
    EXPECT_EQ(destroyedCount, 1);
}

TEST_F(CastleRootTest, UnfreezeAllOnWinCollapsesTheCastle) {
    config->unfreezeAllOnWin = true;
    RowCastle(10, 0.9f);
    // Leaves 0.8 intact, below the threshold of 0.9, so two breaks are enough to win. The other
    // eight touch nothing, so only the setting can wake them.
    Break(2);
    Frames(1);
    ASSERT_EQ(destroyedCount, 1);
    for (DestructibleObjectElement* e : pieces) EXPECT_FALSE(e->isFrozen);
}

TEST_F(CastleRootTest, ShotThatBreaksNothingEndsAfterTheBaseWindow) {
    DestructibleObjectRoot& root = RowCastle(4);
    const double start = world.GetTime().time;
    root.SetIsMoving(true);
    EXPECT_NEAR(root.MovingEndTime(), start + 3.0, 1e-6);
    while (root.IsMoving() && world.GetTime().time < start + 10.0) Frames(1);
    EXPECT_EQ(endedCount, 1);
    // The end is noticed on a frame, and a frame is 0.02 s, hence the tolerance of a little over
    // two frames.
    EXPECT_NEAR(world.GetTime().time, start + 3.0, 0.05);
}

TEST_F(CastleRootTest, BreaksDuringTheWindowExtendItBreaksOutsideDoNotOpenOne) {
    // The low threshold keeps the castle from being destroyed: two breaks leave 0.8, far above
    // 0.1.
    DestructibleObjectRoot& root = RowCastle(10, 0.1f);
    const double start = world.GetTime().time;
    root.SetIsMoving(true);
    // Breaks at 2.5 s: the window then ends 1 s after that frame, later than the base 3 s.
    while (world.GetTime().time < start + 2.5) Frames(1);
    Break(1);
    Frames(1);
    // Taken after the step, because the window is extended from the frame that consumes the break,
    // not from the moment of the break.
    const double breakFrame = world.GetTime().time;
    EXPECT_NEAR(root.MovingEndTime(), breakFrame + 1.0, 1e-6);
    while (root.IsMoving()) Frames(1);
    EXPECT_EQ(endedCount, 1);
    EXPECT_NEAR(world.GetTime().time, breakFrame + 1.0, 0.05);
    // A break while nothing is moving opens no window.
    Break(1);
    Frames(5);
    EXPECT_FALSE(root.IsMoving());
    EXPECT_EQ(endedCount, 1);
}

TEST_F(CastleRootTest, EarlyBreaksNeverShortenTheBaseWindow) {
    DestructibleObjectRoot& root = RowCastle(10, 0.1f);
    const double start = world.GetTime().time;
    root.SetIsMoving(true);
    Break(1);
    Frames(1);
    // The break alone would end the window after about 1 s; the later of the two ends wins, so 3 s
    // stands.
    EXPECT_NEAR(root.MovingEndTime(), start + 3.0, 1e-6);
}

TEST_F(CastleRootTest, ForceAimEndsTheWindowSilently) {
    DestructibleObjectRoot& root = RowCastle(4);
    root.Hit();
    Frames(10);
    root.ForceAim();
    // 300 frames are 6 s, well past the base window of 3 s, so a signal that was merely late would
    // still be counted.
    Frames(300);
    EXPECT_FALSE(root.IsMoving());
    EXPECT_EQ(endedCount, 0);
}

TEST_F(CastleRootTest, FrenzyCornersOnlyWithFrenzyConfigured) {
    auto countTargets = [](DestructibleObjectRoot& root) {
        int n = 0;
        for (const auto& child : root.GetGameObject().GetChildren()) n += child->GetName() == "target";
        return n;
    };
    DestructibleObjectRoot& plain = RowCastle(3);
    EXPECT_EQ(countTargets(plain), 0);

    config->frenzyConfig = std::make_shared<FrenzyConfig>();
    DestructibleObjectRoot& frenzy = Root();
    Piece({0, 0.25f, 0});
    // The two pieces span the rectangle: x from 0 to 4, z from 0 to 6.
    Piece({4, 2.25f, 6});
    FinishCastle();
    Frames(1);
    ASSERT_EQ(countTargets(frenzy), 4);
    std::vector<glm::vec3> corners;
    for (const auto& child : frenzy.GetGameObject().GetChildren())
        if (child->GetName() == "target") corners.push_back(child->GetTransform().GetPosition());
    // Corners come from piece centres, not their outer faces, at the middle height (0.25 + 2.25) /
    // 2 = 1.25. They go round the rectangle, so neighbours in the list share an edge.
    EXPECT_EQ(corners[0], glm::vec3(0, 1.25f, 0));
    EXPECT_EQ(corners[1], glm::vec3(4, 1.25f, 0));
    EXPECT_EQ(corners[2], glm::vec3(4, 1.25f, 6));
    EXPECT_EQ(corners[3], glm::vec3(0, 1.25f, 6));
}

TEST_F(CastleRootTest, PivotIsTheLookAtMarkerElseTheRoot) {
    Ground();
    Engine::GameObject* tower = Load("../tests/fixtures/destruction/tower");
    ASSERT_NE(tower, nullptr);
    auto* root = tower->GetComponent<DestructibleObjectRoot>();
    EXPECT_EQ(root->pivot(), &tower->Find("CameraLookAt")->GetTransform());
    DestructibleObjectRoot& bare = RowCastle(2);
    EXPECT_EQ(bare.pivot(), &bare.GetTransform());
    // The newest root takes over Instance, although the tower is still in the world.
    EXPECT_EQ(DestructibleObjectRoot::Instance, &bare);
}

TEST_F(CastleRootTest, RebuildPutsTheCastleBackFrozenWholeAndReconnected) {
    Ground();
    Engine::GameObject* towerObject = Load("../tests/fixtures/destruction/tower");
    ASSERT_NE(towerObject, nullptr);
    Frames(1);
    auto& root = *towerObject->GetComponent<DestructibleObjectRoot>();
    std::vector<glm::vec3> poses;
    for (DestructibleObjectElement* e : root.elements) poses.push_back(e->transformCached().GetPosition());
    // Kept to prove later that the contact graph was restored along with the poses.
    const size_t touchingBefore = Cache().FindNode(*root.elements.front())->TouchingCount();

    // Wreck it: wake everything, blow a piece away, destroy another, let the rest fall.
    for (DestructibleObjectElement* e : root.elements) e->Unfreeze(true, false);
    root.elements[3]->rigidbodyCached->AddForce({0, 0, 4000}, Engine::ForceMode::Force);
    root.elements[5]->SetDamage(10.0f);
    Frames(120);
    ASSERT_LT(root.Health(), 1.0f);
    ASSERT_FALSE(root.elements[5]->GetGameObject().ActiveSelf());

    healthLog.clear();
    // Subscribed only now, so the log holds nothing but what the rebuild reports.
    health = root.onHealthChanged.Subscribe([this](float h) { healthLog.push_back(h); });
    root.StartCoroutine(root.Rebuild());
    // Rebuild is a coroutine and needs frames to run; two are enough for it to finish.
    Frames(2);
    for (size_t i = 0; i < root.elements.size(); ++i) {
        DestructibleObjectElement& e = *root.elements[i];
        EXPECT_TRUE(e.GetGameObject().ActiveSelf());
        EXPECT_TRUE(e.isFrozen);
        EXPECT_FALSE(e.isBroken);
        EXPECT_FLOAT_EQ(e.CurrentDamage(), 0.0f);
        EXPECT_LT(glm::length(e.transformCached().GetPosition() - poses[i]), 1e-4f) << i;
    }
    EXPECT_FLOAT_EQ(root.Health(), 1.0f);
    EXPECT_FALSE(root.IsDestroyed);
    EXPECT_EQ(healthLog, std::vector<float>{1.0f});
    EXPECT_EQ(Cache().FindNode(*root.elements.front())->TouchingCount(), touchingBefore);

    // The rebuilt tower wakes again in a chain, and its reactivated pieces are back in the dispatcher.
    root.elements.front()->Unfreeze(true, false);
    int awake = 0;
    for (DestructibleObjectElement* e : root.elements) awake += !e->isFrozen;
    // One piece may stay frozen: the front piece's level neighbour, since a chain does not wake
    // pieces of the same height.
    EXPECT_GE(awake, static_cast<int>(root.elements.size()) - 1);
    // Piece 5 was switched off by its damage. Two units is past the half unit that counts as
    // broken, but only a piece that gets its per-frame call again can notice the move.
    root.elements[5]->GetTransform().SetPosition(poses[5] + glm::vec3(0, 0, 2));
    Frames(1);
    EXPECT_TRUE(root.elements[5]->isBroken);
}

}  // namespace
}  // namespace destruction_test
