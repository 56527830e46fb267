// The level-end, failure and in-game screens played through touches: a loss revived with a watched video and
// then won, a loss skipped with coins through the dynamite, and a win whose coins a video multiplies. After
// every shot the counter shows the budget minus the balls used and the bar the castle's progress.
#include "ShootingFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/EarnedCoinsLabel.h"
#include "ui/failure/ReviveView.h"
#include "ui/failure/SkipLevelButton.h"
#include "ui/failure/SkipViews.h"
#include "ui/hud/LevelProgressBar.h"
#include "ui/levelend/MultiplyLevelCoinsButton.h"
#include "ui/levelend/NewStarLevelCompleteView.h"

namespace shooting_e2e {
namespace {

class LevelEndScreens : public ShootingGame {
protected:
    int completedLevel = -1, completedStars = -1;
    int shots = 0;
    Engine::SubscriptionSet subs;
    UI::BulletLimitView* counter = nullptr;
    UI::LevelProgressBar* bar = nullptr;

    void Start() {
        Boot();
        subs += game->OnLevelCompleted.Subscribe([this](int level, int stars, int, int, int) {
            completedLevel = level;
            completedStars = stars;
        });
        subs += cannon->OnProjectileShoot.Subscribe([this](CannonBall*, const Trajectory&) { ++shots; });
        counter = world.FindObjectOfType<UI::BulletLimitView>();
        bar = world.FindObjectOfType<UI::LevelProgressBar>();
        ASSERT_NE(counter, nullptr);
        ASSERT_NE(bar, nullptr);
        TapButton(playButton);
        ASSERT_EQ(game->gameState, GameState::Gameplay);
    }
    std::string CounterText() { return counter->GetComponentInChildren<Engine::Label>()->text; }
    /// The HUD after a shot: the counter is the budget left, the bar the castle's way to its threshold.
    void ExpectHud(int budget) {
        Frames(2);
        EXPECT_EQ(CounterText(), std::to_string(budget - shots));
        EXPECT_NEAR(bar->fillImage->fillAmount, 1.0f - levels->targetObject->Health(), 1e-4f);
    }
    void Miss() {
        Shoot({-0.95f, 0.95f});  // far off to the side, into the sky
        Seconds(0.6f);
    }
    /// Shoots at the castle's foot until it falls (or the balls run out), checking the HUD after each shot.
    void ShootUntilWon(int budget) {
        while (game->gameState == GameState::Gameplay && !completed->IsShown()) {
            if (fades->view->IsWaitingForTap()) {
                Seconds(0.4f);
                TapCentre();
                Seconds(0.4f);
                continue;
            }
            if (game->roundState == RoundState::Revive) return;
            if (game->roundState != RoundState::Aiming) {
                Frames(1);
                continue;
            }
            Shoot(BarsFor(levels->targetObject->GetTransform().GetPosition() + glm::vec3(0, 0.6f, 0)));
            Seconds(0.6f);
            ExpectHud(budget);
            ASSERT_TRUE(RunUntil([&] {
                return fades->view->IsWaitingForTap() || game->roundState != RoundState::Simulation;
            }, 30.0f));
            ExpectHud(budget);
        }
    }
    void ContinueFromStars() {
        ASSERT_TRUE(RunUntil([&] { return completed->IsShown(); }, 5.0f));
        auto* stars = dynamic_cast<UI::NewStarLevelCompleteView*>(completed);
        ASSERT_NE(stars, nullptr);
        TapButton(completed->ContinueButton());  // too early: the stars are still flying
        EXPECT_TRUE(completed->IsShown());
        ASSERT_TRUE(RunUntil([&] { return stars->IsReadyToClose(); }, 5.0f));
        TapButton(completed->ContinueButton());
        ASSERT_TRUE(RunUntil([&] { return completedLevel >= 0; }, 2.0f));
    }
};

TEST_F(LevelEndScreens, LossRevivedWithAWatchedVideoThenWon) {
    budget = CannonballsCount{1, 1, 1};
    config->bulletsForRewarded = 3;
    Start();
    EXPECT_EQ(CounterText(), "1");
    Miss();
    ExpectHud(1);
    ASSERT_TRUE(RunUntil([&] { return gameOver->isOpen(); }, 20.0f));
    UI::ReviveView* revive = gameOver->reviveGroup;
    ASSERT_TRUE(revive->IsRunning());
    EXPECT_EQ(revive->text->text, "+3");
    const float left = revive->SecondsLeft();
    Seconds(1.0f);  // the countdown empties
    EXPECT_NEAR(revive->SecondsLeft(), left - 1.0f, 0.05f);
    EXPECT_NEAR(revive->image->fillAmount, revive->SecondsLeft() / config->reviveTime, 0.01f);

    TapButton(revive->revive);  // every video is watched in this run
    EXPECT_FALSE(revive->IsRunning());
    EXPECT_EQ(game->cannonballsRemainingCount(), 3);
    EXPECT_EQ(CounterText(), "3");
    EXPECT_LT(completedLevel, 0) << "a revive does not end the level";
    Seconds(0.7f);
    EXPECT_FALSE(gameOver->isOpen());
    EXPECT_EQ(game->roundState, RoundState::Aiming);

    ShootUntilWon(4);  // one ball of the budget and three of the revive
    ContinueFromStars();
    EXPECT_EQ(completedLevel, 1);
    EXPECT_EQ(completedStars, 1);  // more shots than the budget: one star
    EXPECT_EQ(save->CurrentLevel(), 2);
}

TEST_F(LevelEndScreens, LossSkippedWithCoinsBlowsTheCastleUp) {
    budget = CannonballsCount{1, 1, 1};
    Start();
    auto* coins = context->GetContainer().Resolve<CurrencyManager>();
    coins->ChangeCurrency(250 - coins->currencyValue());
    Miss();
    ASSERT_TRUE(RunUntil([&] { return gameOver->isOpen(); }, 20.0f));
    auto* skip = gameOver->GetComponentInChildren<UI::SkipLevelButton>();
    ASSERT_NE(skip, nullptr);
    EXPECT_NE(skip->LabelText().find("<sprite name=Coin>"), std::string::npos) << skip->LabelText();
    EXPECT_EQ(skip->LabelText().find("LOC_"), std::string::npos) << skip->LabelText();
    TapButton(skip->GetComponent<Engine::Button>());
    EXPECT_EQ(coins->currencyValue(), 150);  // the price is paid
    EXPECT_EQ(game->menuState, MenuState::SkipVideo);
    Seconds(0.5f);
    EXPECT_FALSE(gameOver->isOpen()) << "the paid skip withdraws the revive offer";
    auto* overlay = world.FindObjectOfType<UI::SkipView>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isOpen());

    TapButton(overlay->plunger);
    EXPECT_TRUE(game->IsSkiping());
    Seconds(2.3f);  // the dynamite's two seconds
    ASSERT_TRUE(RunUntil([&] { return completed->IsShown(); }, 5.0f));
    EXPECT_FALSE(overlay->isOpen());
    ContinueFromStars();
    EXPECT_EQ(completedStars, 1);
    EXPECT_EQ(save->CurrentLevel(), 2);
    EXPECT_EQ(coins->currencyValue(), 150);
}

TEST_F(LevelEndScreens, WonLevelsCoinsMultipliedByAWatchedVideo) {
    config->boostersConfig = std::make_shared<BoostersConfig>();
    config->boostersConfig->baseCoinGain = 50;
    config->rewardedVideoCoinMultipler = 3;
    Start();
    auto* coins = context->GetContainer().Resolve<CurrencyManager>();
    const int before = coins->currencyValue();
    ShootUntilWon(4);
    ASSERT_TRUE(RunUntil([&] { return completed->IsShown(); }, 5.0f));
    EXPECT_EQ(coins->currencyValue(), before + 50);
    auto* star = dynamic_cast<UI::NewStarLevelCompleteView*>(completed);
    ASSERT_NE(star, nullptr);
    UI::MultiplyLevelCoinsButton* multiply = star->MultiplyButton();
    ASSERT_NE(multiply, nullptr);
    TapButton(multiply->GetComponent<Engine::Button>());  // not before the stars are counted
    EXPECT_EQ(coins->currencyValue(), before + 50);
    ASSERT_TRUE(RunUntil([&] { return multiply->IsActive(); }, 5.0f));
    TapButton(multiply->GetComponent<Engine::Button>());
    EXPECT_EQ(coins->currencyValue(), before + 150);  // three times the level's coins in all
    EXPECT_EQ(multiply->earnedCoinsLabel->GetComponent<Engine::Label>()->text, "+150<sprite name=\"Coin\">");
    EXPECT_FALSE(multiply->IsActive()) << "one video per level";
    TapButton(multiply->GetComponent<Engine::Button>());
    EXPECT_EQ(coins->currencyValue(), before + 150);
    TapButton(completed->ContinueButton());
    ASSERT_TRUE(RunUntil([&] { return completedLevel >= 0; }, 2.0f));
}

}  // namespace
}  // namespace shooting_e2e
