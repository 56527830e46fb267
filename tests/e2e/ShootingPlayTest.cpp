// Playing a small castle through the input path: a won level (events, stars, the save file) and a lost one.
#include "ShootingFixture.h"
#include "ui/failure/ReviveView.h"

#include <glm/geometric.hpp>

#include "destruction/DestructibleObjectElement.h"
#include "boosters/Item.h"
#include "progression/SaveKeys.h"
#include "shooting/Cannon.h"
#include "shooting/CannonCompanions.h"

namespace shooting_e2e {
namespace {

struct Completed {
    int level = -1, stars = -1, destruction = -1, coins = -1;
};

class ShootingPlay : public ShootingGame {
protected:
    Completed completion;
    int shots = 0, hits = 0, misses = 0;
    Engine::SubscriptionSet subs;

    void Listen() {
        subs += game->OnLevelCompleted.Subscribe([this](int level, int stars, int destruction, int coins, int) {
            completion = {level, stars, destruction, coins};
        });
        subs += cannon->OnProjectileShoot.Subscribe([this](CannonBall*, const Trajectory&) { ++shots; });
        subs += CannonBall::OnTargetHit.Subscribe([this](CannonBall*, const Trajectory&) { ++hits; });
        subs += CannonBall::OnTargetMissed.Subscribe([this](CannonBall*) { ++misses; });
    }
    void Play() {
        ASSERT_EQ(game->gameState, GameState::Menu);
        TapButton(playButton);
        ASSERT_EQ(game->gameState, GameState::Gameplay);
        ASSERT_EQ(game->roundState, RoundState::Aiming);
    }
    glm::vec3 CastleBase() const {
        return levels->targetObject->GetTransform().GetPosition() + glm::vec3(0, 0.6f, 0);
    }
};

TEST_F(ShootingPlay, AimedShotsWinTheLevelAndSaveTheProgress) {
    Boot();
    Listen();
    ASSERT_EQ(save->CurrentLevel(), 1);
    Play();
    EXPECT_EQ(game->cannonballsRemainingCount(), 4);

    // Shoot at the tower's base until it falls, tapping through the prompts as a player would.
    for (int shot = 0; shot < 4 && !completed->IsShown(); ++shot) {
        ASSERT_TRUE(RunUntil([&] { return game->roundState == RoundState::Aiming || completed->IsShown() ||
                                          (fades->view && fades->view->IsWaitingForTap()); }, 30.0f));
        if (fades->view->IsWaitingForTap()) {
            Seconds(0.5f);
            TapCentre();
            Seconds(0.5f);
        }
        if (completed->IsShown() || game->gameState != GameState::Gameplay) break;
        if (game->roundState != RoundState::Aiming) continue;
        ASSERT_EQ(aim->inputPhase, 0);
        Shoot(BarsFor(CastleBase()));
        EXPECT_EQ(aim->inputPhase, 2);
        Seconds(0.6f);  // the shot is confirmed half a second after the second tap
        EXPECT_EQ(game->roundState, RoundState::Simulation);
        ASSERT_TRUE(RunUntil([&] { return fades->view->IsWaitingForTap() || game->roundState == RoundState::Aiming; }, 30.0f));
    }
    // The castle fell: the win waits for a tap, then the star screen counts the stars; continue completes it.
    ASSERT_TRUE(RunUntil([&] { return fades->view->IsWaitingForTap() || completed->IsShown(); }, 30.0f));
    if (!completed->IsShown()) TapCentre();
    ASSERT_TRUE(RunUntil([&] { return completed->IsShown(); }, 5.0f));
    EXPECT_LT(completion.level, 0);
    Seconds(2.5f);  // the stars fly in and the chest bar fills
    TapButton(completed->ContinueButton());
    ASSERT_TRUE(RunUntil([&] { return completion.level >= 0; }, 5.0f));
    EXPECT_GE(hits, 1);
    EXPECT_EQ(completion.level, 1);
    EXPECT_EQ(completion.stars, shots <= 1 ? 3 : shots <= 3 ? 2 : 1);
    EXPECT_GT(completion.destruction, 0);
    EXPECT_EQ(save->CurrentLevel(), 2);
    EXPECT_EQ(save->GetLevelStars(1), completion.stars);
    EXPECT_EQ(save->StarsCollected(), completion.stars);

    // The continue loads the next level and returns to the menu.
    ASSERT_TRUE(RunUntil([&] { return game->gameState == GameState::Menu; }, 5.0f));
    EXPECT_EQ(levels->loadedLevel, 2);
}

TEST_F(ShootingPlay, MissingWithTheLastCannonballLosesAndRetryReturnsToTheMenu) {
    budget = CannonballsCount{1, 1, 1};
    Boot();
    Listen();
    Play();
    // Both bars near their ends: the point is far off to the side, in the sky.
    Shoot({-0.95f, 0.95f});
    Seconds(0.6f);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(game->cannonballsRemainingCount(), 0);
    // The game-over panel offers a revive and waits: the level is not over until the player declines it.
    ASSERT_TRUE(RunUntil([&] { return gameOver->isOpen(); }, 20.0f));
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(game->roundState, RoundState::Revive);
    ASSERT_NE(gameOver->reviveGroup, nullptr);
    EXPECT_TRUE(gameOver->reviveGroup->IsRunning());
    EXPECT_LT(completion.level, 0);

    // Retry declines the revive: the level ends lost, nothing is saved as passed.
    Seconds(0.5f);
    TapButton(gameOver->retryButton);
    EXPECT_EQ(completion.level, 1);
    EXPECT_EQ(completion.stars, 0);
    EXPECT_EQ(save->CurrentLevel(), 1);
    Seconds(0.5f);
    EXPECT_EQ(game->gameState, GameState::Menu);
    EXPECT_FALSE(gameOver->isOpen());
    Play();  // the same level again, with a fresh budget
    EXPECT_EQ(game->cannonballsRemainingCount(), 1);
}

TEST_F(ShootingPlay, ThirdQuickTapIsIgnoredAndOneShotLeaves) {
    Boot();
    Listen();
    Play();
    TapCentre();
    TapCentre();
    TapCentre();
    EXPECT_EQ(aim->inputPhase, 2);
    Seconds(1.0f);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(game->cannonballsRemainingCount(), 3);
}

TEST_F(ShootingPlay, TapModeConfirmsTheTappedPointAtOnce) {
    config->tapInput = true;
    Boot();
    Listen();
    Play();
    EXPECT_FALSE(aim->barHorizontal->GetGameObject().ActiveSelf());
    EXPECT_FALSE(aim->barVertical->GetGameObject().ActiveSelf());
    const glm::vec2 target(Engine::Camera::Main(world)->WorldToScreenPoint(CastleBase()));
    Tap(target);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(game->roundState, RoundState::Simulation);
    ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 5.0f));
}

TEST_F(ShootingPlay, BucketShowsTheShareOfCannonballsLeft) {
    config->cannonballsBucket = true;
    budget = CannonballsCount{7, 5, 3};
    Boot();
    Listen();
    auto* bucket = world.FindObjectOfType<CannonballsBucketBehaviour>(true);
    ASSERT_NE(bucket, nullptr);
    ASSERT_EQ(bucket->cannonballs.size(), 10u);
    auto visible = [&] {
        int n = 0;
        for (Engine::GameObject* ball : bucket->cannonballs) n += ball->ActiveSelf();
        return n;
    };
    Play();
    EXPECT_EQ(visible(), 10);
    Shoot({-0.95f, 0.95f});  // a miss keeps the castle standing
    Seconds(0.6f);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(visible(), 9);  // ceil(6 * 10 / 7)
}

TEST_F(ShootingPlay, AnimatedCannonFiresAtTheClipsFiringFrame) {
    cannonModel = "templates/cannons/Cannon_02";
    Boot();
    Listen();
    ASSERT_NE(cannon->cannon, nullptr);
    ASSERT_NE(cannon->cannon->animator, nullptr);
    EXPECT_EQ(cannon->cannon->GetGameObject().GetName(), "Cannon_02");
    Play();
    int confirmed = 0;
    subs += cannon->OnProjectileConfirmed.Subscribe([&](const Trajectory&) { ++confirmed; });
    Shoot(BarsFor(CastleBase()));
    ASSERT_TRUE(RunUntil([&] { return confirmed > 0; }, 1.0f));
    EXPECT_EQ(shots, 0);  // decided, waiting for the "Shoot" clip's firing frame
    Seconds(0.2f);
    EXPECT_EQ(shots, 1);
}

TEST_F(ShootingPlay, ChargedShotOfTheTweenCannonLeavesAfterTwoSeconds) {
    CannonBall::SetForcedPerfect(true);
    Boot();
    Listen();
    Play();
    int confirmed = 0;
    subs += cannon->OnProjectileConfirmed.Subscribe([&](const Trajectory& t) {
        ++confirmed;
        EXPECT_TRUE(t.IsPerfect());
    });
    Shoot(BarsFor(CastleBase()));
    ASSERT_TRUE(RunUntil([&] { return confirmed > 0; }, 1.0f));
    Seconds(1.9f);
    EXPECT_EQ(shots, 0);
    Seconds(0.2f);
    EXPECT_EQ(shots, 1);
    CannonBall::SetForcedPerfect(false);
}

TEST_F(ShootingPlay, AShotIntoTheGroundBeforeTheCastleIsAMissAndAimingResumes) {
    Boot();
    Listen();
    Play();
    // The ground a few metres in front of the cannon: no castle piece on the way.
    const glm::vec3 front = cannon->GetTransform().GetPosition() + cannon->GetTransform().Forward() * 6.0f;
    Shoot(BarsFor({front.x, 0.0f, front.z}));
    Seconds(0.6f);
    ASSERT_EQ(shots, 1);
    ASSERT_TRUE(RunUntil([&] { return misses > 0; }, 10.0f));
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(game->roundState, RoundState::Aiming);
    EXPECT_EQ(game->cannonballsRemainingCount(), 3);
}

TEST_F(ShootingPlay, MultishotVolleyCollectsOneTapPerCannonballThenFiresThemAll) {
    auto multishot = std::make_shared<MultishotBoosterItem>();
    multishot->cannonballs = 3;
    config->boostersConfig = std::make_shared<BoostersConfig>();
    config->boostersConfig->boosters.push_back(multishot);
    Boot();
    Listen();
    int ended = 0;
    subs += BaseballInput::OnInputEnded.Subscribe([&] { ++ended; });
    Play();
    context->GetContainer().Resolve<BoostersManager>()->SetActiveBooster(multishot);
    ASSERT_TRUE(aim->IsTapInput());
    ASSERT_EQ(aim->VolleyMarkers().size(), 3u);
    const glm::vec2 target(Engine::Camera::Main(world)->WorldToScreenPoint(CastleBase()));
    auto shown = [&] {
        int n = 0;
        for (Engine::GameObject* m : aim->VolleyMarkers()) n += m->ActiveSelf();
        return n;
    };
    Tap(target + glm::vec2(-20, 0));
    Tap(target + glm::vec2(20, 0));
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(game->roundState, RoundState::Aiming);
    EXPECT_EQ(game->multishotInputQueue.size(), 2u);
    Tap(target);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(ended, 1);  // the volley's last tap
    EXPECT_EQ(game->roundState, RoundState::Simulation);
    Seconds(2.2f);  // the tween cannon charges for two seconds, then fires every queued point
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(game->cannonballsRemainingCount(), 1);
}

TEST_F(ShootingPlay, ExplosionBoosterReplacesTheBallAndItsStrength) {
    Boot();
    Listen();
    auto explosion = std::make_shared<ExplosionBoosterItem>();
    explosion->cannonballTemplate = Engine::Resources::Load<Engine::Template>("templates/cannonballs/PerfectCannonball");
    explosion->explosionDamage = 10.0f;
    explosion->explosionRadius = 5.0f;
    CannonBall* launched = nullptr;
    subs += cannon->OnProjectileShoot.Subscribe([&](CannonBall* ball, const Trajectory&) { launched = ball; });
    Play();
    context->GetContainer().Resolve<BoostersManager>()->SetActiveBooster(explosion);
    Shoot(BarsFor(CastleBase()));
    Seconds(0.6f);
    ASSERT_NE(launched, nullptr);
    EXPECT_TRUE(launched->isPerfectBall);  // the booster's own cannonball
    EXPECT_FLOAT_EQ(launched->GetDamage(), 10.0f);
    EXPECT_FLOAT_EQ(launched->GetExplosionRadius(), 5.0f);  // no radius perk: cube root of 1
}

}  // namespace
}  // namespace shooting_e2e
