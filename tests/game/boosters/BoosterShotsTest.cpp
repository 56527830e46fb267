// Boosters through the real shot pipeline: aimed with the timing bars, fired by the cannon, judged by what
// breaks in the castle and by how the game counts the shot.
#include "e2e/ShootingFixture.h"

#include "boosters/ItemsManager.h"
#include "destruction/DestructibleObjectElement.h"
#include "shooting/DynamiteBehaviour.h"
#include "shooting/LaserBehaviour.h"

namespace {

using namespace Corvane;
using shooting_e2e::GameHarness;

/// A harness playing the shipped booster catalogue, with helpers for one booster shot.
struct BoosterGame : GameHarness {
    // Both pointers stay null until Start resolves them, so a helper or test that picks a booster
    // has to call Start first.
    ItemsManager* items = nullptr;
    BoostersManager* boosters = nullptr;
    int shots = 0, misses = 0;
    Engine::SubscriptionSet subs;

    // The shipped catalogue replaces the config's own before Boot runs, so the game starts with it
    // and Booster() hands out the very entries the game holds.
    BoosterGame() { config->boostersConfig = Engine::Resources::Load<BoostersConfig>("configs/BoostersConfig"); }

    // The order matters: the container is resolved and the cannon subscribed to only after Boot,
    // and the play tap comes last so that no shot of the round goes uncounted. The function
    // returns void because ASSERT_EQ leaves it with a plain return.
    void Start() {
        Boot();
        items = context->GetContainer().Resolve<ItemsManager>();
        boosters = context->GetContainer().Resolve<BoostersManager>();
        subs += cannon->OnProjectileShoot.Subscribe([this](CannonBall*, const Trajectory&) { ++shots; });
        TapButton(playButton);
        ASSERT_EQ(game->gameState, GameState::Gameplay);
    }
    // Looks the entry up by its C++ class, so a test names the kind it wants and needs no index
    // into the catalogue.
    template <class T>
    std::shared_ptr<T> Booster() const {
        return config->boostersConfig->GetBoosterConfig<T>();
    }
    glm::vec3 CastleBase() const { return levels->targetObject->GetTransform().GetPosition() + glm::vec3(0, 0.6f, 0); }
    // Adds up the isBroken flags of the current target object's elements. The tests read it before
    // ContinueAfterWin, while the castle that was shot at is still the target.
    int Broken() const {
        int n = 0;
        for (DestructibleObjectElement* e : levels->targetObject->elements) n += e->isBroken;
        return n;
    }
    /// Fires at the castle's base and lets the round play out (until aiming again or the win prompt).
    void ShootAndSettle() {
        Shoot(BarsFor(CastleBase()));
        // Time for the ball to leave and the round to move on from Aiming. Without it the wait
        // below could end at once, on the Aiming state from before the shot.
        Seconds(0.6f);
        RunUntil([&] { return game->roundState == RoundState::Aiming || game->IsWon(); }, 30.0f);
    }
};

TEST(BoosterShots, TheExplosiveBallBreaksMoreThanAPlainOneAtTheSameAim) {
    // One game at a time: the shot events are static.
    int plainBroken = 0;
    {
        BoosterGame plain;
        plain.Start();
        plain.ShootAndSettle();
        EXPECT_EQ(plain.shots, 1);
        // Copied out before the block closes, because the plain game and its castle are destroyed
        // there, ahead of the second game's construction.
        plainBroken = plain.Broken();
    }
    BoosterGame boosted;
    boosted.Start();
    ASSERT_EQ(boosted.items->boosters1Count(), 1);
    ASSERT_TRUE(boosted.boosters->PickBooster(boosted.Booster<ExplosionBoosterItem>(), *boosted.items));
    boosted.ShootAndSettle();
    EXPECT_EQ(boosted.shots, 1) << "the explosive ball is one counted shot";
    // Guards the comparison below: if the plain ball broke nothing, one broken piece would be
    // enough for the explosive ball to pass.
    EXPECT_GT(plainBroken, 0);
    EXPECT_GT(boosted.Broken(), plainBroken);
    // The ball may bring the tower down: the booster then stays with the shot until the level ends.
    if (boosted.game->IsWon()) {
        // A won round stops at the win prompt, so the test has to go on from there before the
        // booster can be dropped.
        ASSERT_TRUE(boosted.ContinueAfterWin());
    }
    ASSERT_TRUE(boosted.RunUntil([&] { return !boosted.boosters->IsBoosterActive(); }, 10.0f));
    EXPECT_EQ(boosted.items->boosters1Count(), 0) << "spent exactly once, also when the shot ends the round";
}

TEST(BoosterShots, TheLaserBurnsThePiecesOnItsRayAndIsNotACannonball) {
    BoosterGame g;
    g.Start();
    int started = 0, ended = 0;
    LaserBehaviour* beam = nullptr;
    // The event belongs to the class and not to one beam, so the handler notes which beam started.
    // The subscription is kept in the harness's set.
    g.subs += LaserBehaviour::OnLaseringStarted.Subscribe([&](LaserBehaviour* l) { ++started, beam = l; });
    g.subs += LaserBehaviour::OnLaseringEnded.Subscribe([&](LaserBehaviour*) { ++ended; });
    ASSERT_TRUE(g.boosters->PickBooster(g.Booster<LaserBoosterItem>(), *g.items));
    // CastleBase is 0.6 above the castle's position, so this aims 2.1 above it.
    g.Shoot(g.BarsFor(g.CastleBase() + glm::vec3(0, 1.5f, 0)));  // clear of the ground in front
    // The same handler raises the count and sets the pointer, so once this holds beam can be
    // dereferenced.
    ASSERT_TRUE(g.RunUntil([&] { return started == 1; }, 2.0f));
    EXPECT_LT(beam->BeamLength(), LaserBehaviour::kMaxLength) << "the beam ends on the castle";
    EXPECT_TRUE(beam->IsHit());
    // Long enough for the beam to end: in the sky test below the round is back to aiming after 2.1
    // s.
    g.Seconds(2.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_GT(g.Broken(), 0);
    EXPECT_EQ(g.shots, 0) << "no cannonball leaves";
    EXPECT_EQ(g.game->cannonballsRemainingCount(), 4) << "the laser costs no cannonball";
    ASSERT_TRUE(g.RunUntil([&] { return g.game->roundState == RoundState::Aiming || g.game->IsWon(); }, 30.0f));
    if (g.game->IsWon()) {
        ASSERT_TRUE(g.ContinueAfterWin());
    }
    EXPECT_TRUE(g.RunUntil([&] { return !g.boosters->IsBoosterActive(); }, 10.0f)) << "gone with its round";
    EXPECT_EQ(g.items->boosters2Count(), 0);
}

TEST(BoosterShots, ALaserIntoTheSkyDrawsItsFullLengthAndCountsAsAMiss) {
    BoosterGame g;
    g.Start();
    LaserBehaviour* beam = nullptr;
    g.subs += LaserBehaviour::OnLaseringStarted.Subscribe([&](LaserBehaviour* l) { beam = l; });
    ASSERT_TRUE(g.boosters->PickBooster(g.Booster<LaserBoosterItem>(), *g.items));
    // The bar values are given directly, since BarsFor needs a point to aim at and the sky offers
    // none.
    g.Shoot({0.0f, 0.97f});
    ASSERT_TRUE(g.RunUntil([&] { return beam != nullptr; }, 2.0f));
    EXPECT_FLOAT_EQ(beam->BeamLength(), LaserBehaviour::kMaxLength);
    EXPECT_FALSE(beam->IsHit());
    // Checked before the wait, so that Aiming afterwards proves a return and not a round that
    // never left it.
    EXPECT_EQ(g.game->roundState, RoundState::Simulation);
    g.Seconds(2.1f);
    EXPECT_EQ(g.game->roundState, RoundState::Aiming) << "the miss returns to aiming";
    EXPECT_EQ(g.Broken(), 0);
    EXPECT_EQ(g.game->cannonballsRemainingCount(), 4);
}

TEST(BoosterShots, TheMultishotFiresItsVolleyAndEachBallCounts) {
    BoosterGame g;
    g.Start();
    auto multishot = g.Booster<MultishotBoosterItem>();
    // The count comes from the shipped catalogue; fewer than two balls would make no volley, and
    // the checks below would prove little.
    ASSERT_GE(multishot->cannonballs, 2);
    ASSERT_TRUE(g.boosters->PickBooster(multishot, *g.items));
    ASSERT_TRUE(g.aim->IsTapInput());
    // The multishot is aimed by taps on the screen and not by the timing bars, so the world point
    // is projected and its depth dropped.
    const glm::vec2 target(Engine::Camera::Main(g.world)->WorldToScreenPoint(g.CastleBase()));
    // Spreads the taps sideways around the target: with three balls the offsets are -30, 0 and 30.
    for (int i = 0; i < multishot->cannonballs; ++i) g.Tap(target + glm::vec2(30.0f * (i - 1), 0.0f));
    EXPECT_EQ(g.game->roundState, RoundState::Simulation);
    g.Seconds(2.5f);
    EXPECT_EQ(g.shots, multishot->cannonballs);
    // Each ball of the volley is charged, unlike the laser: three balls would leave 4 - 3 = 1.
    EXPECT_EQ(g.game->cannonballsRemainingCount(), 4 - multishot->cannonballs);
    EXPECT_EQ(g.items->boosters3Count(), 0);
}

TEST(BoosterShots, TheDynamiteBlowsTheCastleOnceAndSkipsTheLevelAsWon) {
    BoosterGame g;
    g.Start();
    Engine::GameObject& plunger = g.world.BeginBuilding("Dynamite", nullptr);
    auto* dynamite = &plunger.AddComponent<DynamiteBehaviour>();
    const Engine::Scene::Injector inject = g.context->GetContainer().InjectionHook();
    // The component is added between BeginBuilding and FinishBuilding, and the hook passed here
    // injects the scene's services into it before the test calls it.
    g.world.FinishBuilding(plunger, &inject);
    dynamite->ActivateDynamite(false);
    int blows = 0, ends = 0;
    bool succeeded = false;
    g.subs += g.levels->OnCastleBlow.Subscribe([&] { ++blows; });
    g.subs += g.game->OnLevelEnded.Subscribe([&](int, int, bool won) { ++ends, succeeded = won; });
    dynamite->LaunchDynamiteBehaviour();
    EXPECT_TRUE(dynamite->GetGameObject().ActiveSelf());
    dynamite->LaunchDynamiteActivationBehaviour();
    g.Seconds(1.0f);
    // Comes 1.0 s after the first press, while the level is being skipped. The counts of blows and
    // ends below must still be one each.
    dynamite->LaunchDynamiteActivationBehaviour();  // a second press during the blow
    EXPECT_TRUE(g.game->IsSkiping());
    g.Seconds(1.2f);
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(succeeded);
    EXPECT_FALSE(dynamite->GetGameObject().ActiveSelf());
    // The game starts at level 1, so 2 means that the skip advanced the save by one level.
    EXPECT_EQ(g.save->CurrentLevel(), 2) << "the skipped level counts as passed";
}

}  // namespace
