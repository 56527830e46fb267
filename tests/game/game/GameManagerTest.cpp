// GameManager over the real level manager, save manager, coins, perks, vibration (on a recording device), fade
// prompt, game-over panel and frenzy; the completion screen is a small double at its interface.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boosters/BoostersManager.h"
#include "boosters/PerksManager.h"
#include "boot/ApplicationEventsManager.h"
#include "common/vibration/VibrationManager.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "destruction/DestructibleObjectRoot.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameManager.h"
#include "game/game/GameTestWorld.h"
#include "progression/CurrencyManager.h"
#include "shooting/FrenzyManager.h"
#include "shooting/Trajectory.h"
#include "ui/FadeManager.h"
#include "ui/FadeView.h"
#include "ui/GameCompletedViewManager.h"
#include "ui/GameOverView.h"
#include "ui/GameOverViewManager.h"

namespace {

using namespace Corvane;
using GameTesting::GameTestWorld;

/// The completion screen: records what it was opened with; the test answers for the player.
struct FakeCompletedView : UI::IGameCompletedView {
    // stars starts at -1, a value no result has, so a screen that was never opened cannot pass for
    // one showing 0 stars.
    int opened = 0, level = 0, stars = -1;
    bool revive = false;
    // Calling it with true continues the level for a video, with false it turns the offer down. It
    // is empty until Open has run, and calling an empty std::function throws.
    std::function<void(bool)> answer;
    void Open(std::function<void(bool)> callback, int l, bool r, int s) override {
        ++opened;
        level = l;
        revive = r;
        stars = s;
        answer = std::move(callback);
    }
    void Closed() override {}
    // Once opened, the screen counts as shown for the rest of the test, because Closed resets
    // nothing.
    bool IsShown() override { return opened > 0; }
    Engine::Button* ContinueButton() override { return nullptr; }
};

// The reference is taken before the pointer is moved into the world. It stays valid because the
// move changes only the owner, not the address, and the world then keeps the object alive.
Engine::Haptics& AddHaptics(Engine::World& world) {
    auto haptics = std::make_unique<Engine::Haptics>(std::make_unique<Engine::RecordingHapticsBackend>());
    Engine::Haptics& ref = *haptics;
    world.AddSystem(std::move(haptics), typeid(Engine::Haptics));
    return ref;
}

/// One game scene with its doubles; Configure sets the rules, Boot composes and runs the first frame.
struct GameFixture {
    // Declared first because the haptics initializer below uses its world. Members are destroyed
    // in reverse order, so the world also outlives everything declared after it.
    GameTestWorld game;
    // This pointer and the other managers and views below stay null until Boot has run.
    FrenzyManager* frenzy = nullptr;
    CurrencyManager* currency = nullptr;
    /// Every change of the coin balance, as the amount added.
    std::vector<int> coinChanges;
    // Declared after coinChanges, so it is destroyed before the vector its handler writes to.
    Engine::Subscription coinListener;
    /// The device's haptics: supported, recording what it plays.
    Engine::Haptics& haptics = AddHaptics(game.world);
    FakeCompletedView completed;
    // Owned by the fixture and bound as an instance, so a booster a test activates here is the one
    // the GameManager sees.
    BoostersManager boosters;
    LevelManager* levels = nullptr;
    GameManager* gm = nullptr;
    UI::FadeView* fade = nullptr;
    Trajectory trajectory;

    // Sets default rules only. Boot is a separate step so that a test can change or remove a
    // sub-configuration before the scene is composed.
    GameFixture() {
        game.config->starsConfig = std::make_shared<StarsConfig>();
        game.config->boostersConfig = std::make_shared<BoostersConfig>();
        game.config->boostersConfig->baseCoinGain = 50;
        game.config->boostersConfig->m_BossCoinGain = 150;
        game.config->bulletsForRewarded = 3;
        auto lists = std::make_shared<LevelsConfig>();
        // The level gives 5 cannonballs, and the same numbers are the star limits: up to 2 shots
        // earn three stars, up to 4 earn two, and the fifth leaves one.
        lists->castles.push_back({"tests/gm/castle", {{5, 4, 2}}});
        lists->enviros.push_back({"tests/gm/enviro", false, nullptr});
        game.config->levelsConfig = lists;
        // The template path must match the castle entry above, since the level is loaded through
        // that path.
        GameTestWorld::PutTemplate("tests/gm/castle",
                                   R"({"name": "Castle", "components": [{"type": "DestructibleObjectRoot", "minHealthTreshold": 0.5}]})");
        GameTestWorld::PutTemplate("tests/gm/enviro", R"({"name": "Island"})");
    }

    /// Composes the game scene and runs its first frame: the saved level loads and the game is in the menu.
    void Boot() {
        Engine::Container& c = game.scene;
        // The order of the steps matters. The components are created while the root is unfinished
        // so that they can be bound as instances; the container is started and the test's
        // listeners are attached next; the root is finished last, so that injection finds every
        // binding and the level loads with its listeners in place.
        Engine::GameObject& root = game.world.BeginBuilding("Game", nullptr);
        levels = &root.AddComponent<LevelManager>();
        Engine::GameObject& fadeObject = game.world.CreateGameObject("Fade", &root);
        auto& fadeGroup = fadeObject.AddComponent<Engine::CanvasGroup>();
        // The prompt and the game-over panel both start invisible and let clicks through, so
        // IsWaitingForTap can only become true through the game itself.
        fadeGroup.alpha = 0.0f;
        fadeGroup.blocksRaycasts = false;
        fade = &fadeObject.AddComponent<UI::FadeView>();
        Engine::GameObject& overObject = game.world.CreateGameObject("GameOver", &root);
        auto& overGroup = overObject.AddComponent<Engine::CanvasGroup>();
        overGroup.alpha = 0.0f;
        overGroup.blocksRaycasts = false;
        overObject.AddComponent<UI::GameOverView>();

        c.Bind<LevelManager>().FromInstance(levels);
        c.Bind<FrenzyManager>().AsSingle().NonLazy();
        c.Bind<ApplicationEventsManager>().FromInstance(&root.AddComponent<ApplicationEventsManager>());
        c.Bind<VibrationManager>().AsSingle().NonLazy();
        c.Bind<BoostersManager>().FromInstance(&boosters);
        c.Bind<UI::GameCompletedViewManager>().AsSingle().NonLazy();
        c.Bind<UI::GameOverViewManager>().AsSingle().NonLazy();
        c.Bind<UI::FadeManager>().AsSingle().NonLazy();
        c.Bind<GameManager>().AsSingle().NonLazy();
        c.Bind<CurrencyManager>().AsSingle().NonLazy();  // after GameManager, as the core installer binds them
        c.Bind<PerksManager>().AsSingle().NonLazy();
        c.Start();
        currency = c.Resolve<CurrencyManager>();
        // Turns balances into differences: a change from 0 to 50 is stored as 50. The handler
        // keeps the last balance in its own captured copy, hence mutable, and starts from the
        // balance at the time of subscribing, so coins already saved are not recorded.
        coinListener = currency->OnCurrencyChanged.Subscribe(
            [this, balance = currency->currencyValue()](int value) mutable {
                coinChanges.push_back(value - balance);
                balance = value;
            });
        // Must happen before a level can be won, because the win opens this view.
        c.Resolve<UI::GameCompletedViewManager>()->InitView(&completed);
        gm = c.Resolve<GameManager>();
        frenzy = c.Resolve<FrenzyManager>();
        const Engine::Scene::Injector inject = c.InjectionHook();
        game.world.FinishBuilding(root, &inject);
        Frame();
    }
    void Frame() { game.world.Tick(0.02f); }
    void Seconds(float s) {
        // Runs whole frames, about 25 for half a second. Adding up 0.02 in floating point can cost
        // an extra frame, so tests that check a moment keep some distance from it.
        for (float t = 0.0f; t < s; t += 0.02f) Frame();
    }
    void Play() { gm->ChangeGameState(GameState::Gameplay); }
    void Shots(int n) {
        // Reports shots straight to the GameManager without a projectile, so only the counting
        // rules are exercised and no ball flies.
        for (int i = 0; i < n; ++i) gm->OnProjectileShoot(nullptr, trajectory);
    }
    /// The player taps the prompt; its continuation runs once the prompt has faded.
    void Tap() {
        // A failed assertion leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(fade->IsWaitingForTap());
        fade->OnButtonClicked();
        // Long enough for the prompt to fade, so checks placed right after Tap see the effects of
        // its continuation.
        Seconds(0.5f);
    }
    // Raises the event of a falling castle by hand, with the loaded castle as its argument, so it
    // needs a level that has been loaded. The event is static and thus not tied to one fixture.
    void DestroyCastle() { DestructibleObjectRoot::onObjectDestroyed(levels->targetObject); }
    void Settle() { DestructibleObjectRoot::onMovementEnded(); }
};

// Each test inherits a fixture that has not been booted. Tests that need several separate games
// create further GameFixture objects of their own.
class GameManagerTest : public ::testing::Test, public GameFixture {};

// Five listeners write into one list, so the order between different signals is checked and not
// just that each was raised. The cannonball count goes out first and the game state change last,
// at which point gameState already has its new value.
TEST_F(GameManagerTest, TheLoadedLevelPutsTheGameInTheMenuAndPlayStartsTheLevel) {
    Boot();
    EXPECT_EQ(gm->gameState, GameState::Menu);
    std::vector<std::string> events;
    auto s1 = gm->OnBulletCountChanged.Subscribe([&](int n) { events.push_back("bullets " + std::to_string(n)); });
    auto s2 = gm->OnLevelStarted.Subscribe([&](int l) { events.push_back("started " + std::to_string(l)); });
    auto s3 = gm->OnRoundStateChanged.Subscribe([&](RoundState, RoundState) { events.push_back("round"); });
    auto s4 = gm->OnMenuStateChanged.Subscribe([&](MenuState, MenuState) { events.push_back("menu"); });
    auto s5 = gm->OnGameStateChanged.Subscribe([&](GameState from, GameState to) {
        // Any other transition is written as a question mark, which makes the comparison fail
        // visibly.
        events.push_back(std::string("game ") + (from == GameState::Menu && to == GameState::Gameplay ? "menu>play" : "?") +
                         (gm->gameState == GameState::Gameplay ? " (already playing)" : ""));
    });
    Play();
    EXPECT_EQ(events, (std::vector<std::string>{"bullets 5", "started 1", "round", "menu", "game menu>play (already playing)"}));
    EXPECT_EQ(gm->roundState, RoundState::Aiming);
    EXPECT_EQ(gm->menuState, MenuState::None);
    // Asking for the current state again changes nothing and resets nothing.
    Shots(2);
    // Emptied after the shots, so that anything found later must come from the second Play.
    events.clear();
    Play();
    EXPECT_TRUE(events.empty());
    // 5 minus the 2 shots. Had the repeated Play reset the level, this would read 5.
    EXPECT_EQ(gm->cannonballsRemainingCount(), 3);
}

TEST_F(GameManagerTest, ALevelThatFailsToLoadPutsTheGameBackInTheMenu) {
    Boot();
    Play();
    // Without this check the final one could pass simply because the game had never left the menu.
    ASSERT_EQ(gm->gameState, GameState::Gameplay);
    levels->OnLevelLoadFailed("castles/broken: /components/0: missing required field 'minHealthTreshold'");
    EXPECT_EQ(gm->gameState, GameState::Menu);
}

TEST_F(GameManagerTest, StarsFollowTheShotsTakenAgainstTheLimits) {
    struct Case {
        int shots, stars;
    } cases[] = {{1, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 1}};
    for (const Case& c : cases) {
        // A fresh game for each case, because a win moves the save on to level 2; in a reused one
        // the next case would no longer play level 1.
        GameFixture t;
        t.Boot();
        t.Play();
        t.Shots(c.shots);
        t.DestroyCastle();
        t.Tap();
        EXPECT_EQ(t.completed.stars, c.stars) << c.shots << " shots";
        EXPECT_EQ(t.game.Save().GetLevelStars(1), c.stars) << c.shots << " shots";
        // Level 1 is the only level won in this save, so the total equals its stars.
        EXPECT_EQ(t.game.Save().StarsCollected(), c.stars);
    }
}

// Follows a win through its stages. The fallen castle puts the round in Simulation and brings up
// the prompt; the tap then ends the level, pays the coins, advances the save and opens the screen;
// the answer given on that screen raises OnLevelCompleted and moves the game to GameOver.
TEST_F(GameManagerTest, AWinPassesTheLevelPaysCoinsAndShowsCompletion) {
    Boot();
    Play();
    std::vector<std::string> ended;
    auto s = gm->OnLevelEnded.Subscribe([&](int level, int coins, bool won) {
        ended.push_back(std::to_string(level) + "/" + std::to_string(coins) + "/" + (won ? "won" : "lost"));
    });
    Shots(1);
    DestroyCastle();
    EXPECT_EQ(gm->roundState, RoundState::Simulation);
    EXPECT_TRUE(gm->IsWon());
    Settle();  // settling after the castle fell no longer returns to aiming
    EXPECT_EQ(gm->roundState, RoundState::Simulation);
    EXPECT_EQ(completed.opened, 0);  // the win waits for the tap
    Tap();
    EXPECT_EQ(ended, std::vector<std::string>{"1/50/won"});
    EXPECT_EQ(coinChanges, std::vector<int>{50});
    EXPECT_EQ(game.Save().CurrentLevel(), 2);
    EXPECT_EQ(completed.opened, 1);
    EXPECT_EQ(completed.level, 1);

    std::vector<int> completedLevels;
    auto s2 = gm->OnLevelCompleted.Subscribe([&](int level, int stars, int, int coins, int) {
        completedLevels = {level, stars, coins};
    });
    // Declines the continue. The listener was added just above, after the tap, so what it records
    // must come from this answer.
    completed.answer(false);
    EXPECT_EQ(completedLevels, (std::vector<int>{1, 3, 50}));
    EXPECT_EQ(gm->LastCompletedLevel, 1);
    EXPECT_EQ(gm->gameState, GameState::GameOver);
}

TEST_F(GameManagerTest, ABallMissingAfterTheCastleFellChangesNothing) {
    // The last volley fells the castle and one of its balls passes it afterwards: the level stays won with
    // its coins, and the completion screen opens once, after the tap.
    for (const int shots : {5, 3}) {
        // With 5 shots no cannonball is left, which is when a miss normally loses the level at
        // once; with 3 there are two left. Neither may disturb the win.
        GameFixture f;
        f.Boot();
        f.Play();
        f.Shots(shots);
        f.DestroyCastle();
        f.gm->OnTargetMissed(nullptr);
        EXPECT_EQ(f.gm->roundState, RoundState::Simulation) << shots << " shots";
        EXPECT_EQ(f.completed.opened, 0) << shots << " shots";
        f.Tap();
        EXPECT_EQ(f.completed.opened, 1) << shots << " shots";
        EXPECT_EQ(f.gm->coinsGained, 50) << shots << " shots";
        // The late miss must not leave a second prompt behind either.
        EXPECT_FALSE(f.fade->IsWaitingForTap()) << shots << " shots";
    }
}

TEST_F(GameManagerTest, ContinuingAWonLevelForAVideoGivesCannonballsAndAimsAgain) {
    Boot();
    Play();
    Shots(5);
    DestroyCastle();
    Tap();
    completed.answer(true);
    EXPECT_TRUE(gm->IsReviveUsed());
    EXPECT_EQ(gm->roundState, RoundState::Aiming);
    // All 5 were spent, so what is left is exactly the bulletsForRewarded of the fixture.
    EXPECT_EQ(gm->cannonballsRemainingCount(), 3);
    EXPECT_EQ(gm->gameState, GameState::Gameplay);
    // A sixth shot on the continued level still wins with one star, and the screen learns of the continue.
    Shots(1);
    DestroyCastle();
    Tap();
    // Five shots before the continue and one after make six, which is above every star limit, yet
    // a win never falls below one star.
    EXPECT_EQ(completed.stars, 1);
    EXPECT_TRUE(completed.revive);
}

TEST_F(GameManagerTest, BossLevelsPayTheBossCoins) {
    game.config->bossConfig = std::make_shared<BossConfig>();
    game.config->bossConfig->levelsInterval = 1;  // every level is a boss level
    // Boss levels take castles and environments from lists of their own, so these have to be
    // filled too; they reuse the templates of the ordinary level.
    game.config->bossConfig->castles.push_back({"tests/gm/castle", {{5, 4, 2}}});
    game.config->bossConfig->enviros.push_back({"tests/gm/enviro", false, nullptr});
    Boot();
    Play();
    DestroyCastle();
    Tap();
    // The boss gain of 150 replaces the base gain of 50 and is not added to it.
    EXPECT_EQ(coinChanges, std::vector<int>{150});
}

// The screen still gets the minimum of one star, but without a stars configuration nothing is
// stored for the level or the total. Progress does not depend on either configuration, so the save
// still moves to level 2.
TEST_F(GameManagerTest, WithoutStarsOrBoostersConfigurationsAWinGivesOneStarAndNoCoins) {
    game.config->starsConfig.reset();
    game.config->boostersConfig.reset();
    Boot();
    Play();
    Shots(1);
    DestroyCastle();
    Tap();
    EXPECT_EQ(completed.stars, 1);
    EXPECT_EQ(game.Save().GetLevelStars(1), 0);
    EXPECT_EQ(game.Save().StarsCollected(), 0);
    EXPECT_TRUE(coinChanges.empty());
    EXPECT_EQ(game.Save().CurrentLevel(), 2);
}

TEST_F(GameManagerTest, FreeShotsOfFrenzyAndMachineGunModeCountForNothing) {
    game.config->frenzyConfig = std::make_shared<FrenzyConfig>();
    game.config->boostersConfig.reset();  // frenzy plays in a configuration without boosters
    Boot();
    Play();
    frenzy->StartFrenzy();
    Shots(2);
    gm->ChangeRoundState(RoundState::Aiming);  // the round after the volley ends the frenzy
    // The frenzy has to be over before machine-gun mode is turned on; otherwise the next two shots
    // would be free because of the frenzy and prove nothing about the mode.
    ASSERT_FALSE(frenzy->IsFrenzyActive());
    game.project.Resolve<OmbrixMarketingConfig>()->machinegunMode = true;
    Shots(2);
    // Two frenzy shots and two machine-gun shots leave all 5 cannonballs, and none of the four
    // enters the shot count used for stars.
    EXPECT_EQ(gm->cannonballsRemainingCount(), 5);
    EXPECT_EQ(gm->CannonballsShootCount(), 0);
    // In machine-gun mode a confirmed aim keeps the round in aiming.
    gm->On2DInputConfirmed(10, 10);
    EXPECT_EQ(gm->roundState, RoundState::Aiming);
}

// Each confirmed aim is queued until there are as many as the booster has cannonballs. The first
// two leave the round in Aiming; the third starts the simulation and announces the charging.
TEST_F(GameManagerTest, AMultishotVolleyCollectsItsAimsBeforeFiring) {
    Boot();
    auto multishot = std::make_shared<MultishotBoosterItem>();
    multishot->cannonballs = 3;
    Play();
    boosters.SetActiveBooster(multishot);  // picked while aiming: entering play drops any booster
    int charging = 0;
    int targets = 0;
    // Charging and picked targets are counted apart because they are raised at different rates:
    // once for the volley, and once for each of its three aims.
    auto s = frenzy->OnFrenzyCharging.Subscribe([&] { ++charging; });
    auto picked = frenzy->OnFrenzyTargetPicked.Subscribe([&] { ++targets; });
    gm->On2DInputConfirmed(100, 200);
    gm->On2DInputConfirmed(110, 210);
    EXPECT_EQ(gm->roundState, RoundState::Aiming);
    ASSERT_EQ(gm->multishotInputQueue.size(), 2u);
    // The second aim sits at index 1, so the queue keeps the order in which the player aimed.
    EXPECT_EQ(gm->multishotInputQueue[1].posX, 110);
    EXPECT_EQ(charging, 0);
    gm->On2DInputConfirmed(120, 220);
    EXPECT_EQ(gm->roundState, RoundState::Simulation);
    EXPECT_EQ(charging, 1);
    EXPECT_EQ(targets, 3);
    EXPECT_EQ(gm->multishotInputQueue.size(), 3u);  // kept for the cannon until aiming resumes
    Shots(3);  // each cannonball of a booster volley counts
    // 5 minus the 3 balls of the volley; unlike frenzy shots, these are paid for.
    EXPECT_EQ(gm->cannonballsRemainingCount(), 2);
    Settle();
    EXPECT_EQ(gm->roundState, RoundState::Aiming);
    EXPECT_TRUE(gm->multishotInputQueue.empty());
}

TEST_F(GameManagerTest, AMultishotVolleyWithTheLastCannonballsLosesOnItsLastMissOnce) {
    // Each ball of the volley reports its miss: only the third ends the level, and a miss arriving while the
    // revive is on offer belongs to the round already over.
    Boot();
    auto multishot = std::make_shared<MultishotBoosterItem>();
    multishot->cannonballs = 3;
    Play();
    Shots(3);  // two cannonballs left
    int ended = 0;
    auto s = gm->OnLevelEnded.Subscribe([&](int, int, bool) { ++ended; });
    boosters.SetActiveBooster(multishot);
    // The volley still asks for three aims although only two cannonballs are left, so its size
    // comes from the booster and not from the remaining count.
    for (int i = 0; i < 3; ++i) gm->On2DInputConfirmed(100.0f + 10.0f * i, 200);
    Shots(3);
    gm->OnTargetMissed(nullptr);
    gm->OnTargetMissed(nullptr);
    EXPECT_EQ(gm->roundState, RoundState::Simulation);
    EXPECT_EQ(ended, 0);
    gm->OnTargetMissed(nullptr);
    EXPECT_EQ(gm->roundState, RoundState::Revive);
    gm->OnTargetMissed(nullptr);  // a straggler
    EXPECT_EQ(gm->roundState, RoundState::Revive);
    // The round state reads Revive whether the level ended once or twice, so only this counter
    // would reveal a second ending.
    EXPECT_EQ(ended, 1);
}

// The frenzy takes its number of aims from frenzyCannonballs. No shots are reported, so the five
// cannonballs are still there and the last miss leads back to aiming, not to a loss.
TEST_F(GameManagerTest, AFrenzyVolleyEndsOnItsLastMiss) {
    game.config->frenzyConfig = std::make_shared<FrenzyConfig>();
    game.config->frenzyConfig->frenzyCannonballs = 3;
    Boot();
    Play();
    frenzy->StartFrenzy();
    for (int i = 0; i < 3; ++i) gm->On2DInputConfirmed(10.0f * i, 0);
    EXPECT_EQ(gm->roundState, RoundState::Simulation);
    gm->OnTargetMissed(nullptr);
    gm->OnTargetMissed(nullptr);
    EXPECT_EQ(gm->roundState, RoundState::Simulation);
    gm->OnTargetMissed(nullptr);
    EXPECT_EQ(gm->roundState, RoundState::Aiming);
}

TEST_F(GameManagerTest, MissingWithTheLastCannonballLosesAtOnceButSettlingAsksForATap) {
    Boot();
    Play();
    Shots(5);
    gm->OnTargetMissed(nullptr);
    EXPECT_EQ(gm->roundState, RoundState::Revive);
    EXPECT_FALSE(fade->IsWaitingForTap());

    // A second game is started while the first still exists. The castle events are static, so the
    // checks on the first game are done before Settle is called for this one.
    GameFixture settled;
    settled.Boot();
    settled.Play();
    settled.Shots(5);
    settled.Settle();
    EXPECT_EQ(settled.gm->roundState, RoundState::Aiming);  // unchanged until the tap
    EXPECT_TRUE(settled.fade->IsWaitingForTap());
    settled.Tap();
    EXPECT_EQ(settled.gm->roundState, RoundState::Revive);
}

TEST_F(GameManagerTest, ADeclinedReviveRaisesTheHighscoreAndEndsTheLevelWithNoStars) {
    Boot();
    // Below the 100 that the lost level will bring, so that the raise can be seen.
    game.Save().SetCurrentHighscore(40);
    Play();
    std::vector<int> result;
    // Subscribed before the shots, because the miss carries the loss through to its final result
    // within the same call.
    auto s = gm->OnLevelCompleted.Subscribe([&](int level, int stars, int destruction, int coins, int) {
        result = {level, stars, destruction, coins};
    });
    Shots(5);
    gm->OnTargetMissed(nullptr);  // the interim game-over panel cannot offer a video: the loss is final
    // The castle root has no pieces left standing, so the destruction is complete.
    EXPECT_EQ(result, (std::vector<int>{1, 0, 100, 0}));
    EXPECT_EQ(game.Save().CurrentHighscore(), 100);
    EXPECT_EQ(gm->gameState, GameState::GameOver);
    EXPECT_EQ(gm->roundState, RoundState::Revive);
    // A loss leaves the save on the level, so it is played again.
    EXPECT_EQ(game.Save().CurrentLevel(), 1);
}

// Settling alone no longer returns to aiming; the continuation of the prompt does. Only one shot
// was taken, so four cannonballs are left and the prompt cannot be the one shown before a loss.
TEST_F(GameManagerTest, WaitingForATapBeforeAimingAgainWhenConfigured) {
    game.config->tapToContinueAfterShot = true;
    Boot();
    Play();
    gm->On2DInputConfirmed(5, 5);
    EXPECT_EQ(gm->roundState, RoundState::Simulation);
    Shots(1);
    Settle();
    EXPECT_EQ(gm->roundState, RoundState::Simulation);
    Tap();
    EXPECT_EQ(gm->roundState, RoundState::Aiming);
}

// Once the skip is announced, the usual endings are ignored until SkipLevel completes the level
// itself. The single shot would have earned three stars by the limits, so the one star comes from
// the skip and not from the count.
TEST_F(GameManagerTest, ASkipOwnsTheEndingWithOneStarCoinsAndTheCompletionScreen) {
    Boot();
    Play();
    Shots(1);
    gm->AnnounceSkipLevel();
    Settle();
    DestroyCastle();
    EXPECT_FALSE(fade->IsWaitingForTap());  // the castle's own ending is ignored during the skip
    gm->FinishLevel(false, false);           // and so is an ordinary finish
    EXPECT_EQ(completed.opened, 0);
    gm->SkipLevel();
    EXPECT_EQ(gm->roundState, RoundState::Simulation);
    EXPECT_EQ(completed.opened, 1);
    EXPECT_EQ(completed.stars, 1);
    EXPECT_EQ(coinChanges, std::vector<int>{50});
    EXPECT_EQ(game.Save().CurrentLevel(), 2);
    EXPECT_EQ(game.Save().GetLevelStars(1), 1);
}

TEST_F(GameManagerTest, ARewardedReviveAimsHalfASecondLater) {
    Boot();
    Play();
    // Enters Revive directly instead of losing the level, so only the delay is under test.
    gm->ChangeRoundState(RoundState::Revive);
    gm->DelayedAim();
    // The checks fall at about 0.4 and 0.6 s, several frames away from the half second on either
    // side, so frame rounding does not decide the result.
    Seconds(0.4f);
    EXPECT_EQ(gm->roundState, RoundState::Revive);
    Seconds(0.2f);
    EXPECT_EQ(gm->roundState, RoundState::Aiming);
}

TEST_F(GameManagerTest, SmallerRulesOfTheRound) {
    game.config->incrementalConfig = std::make_shared<IncrementalConfig>();
    auto bonus = std::make_shared<BonusCoinsPerkConfig>();
    // The second number is a percentage: 1 + 25 / 100 gives the multiplier 1.25 expected below.
    bonus->perkLevels = {{0, 25.0f}};
    game.config->incrementalConfig->perks.push_back(bonus);
    Boot();
    EXPECT_FLOAT_EQ(gm->CoinsMultiplier(), 1.25f);
    Play();
    gm->OnTargetHit(nullptr, trajectory);
    // Exactly one request, so a hit does not vibrate twice; asserted because the first entry is
    // read next.
    ASSERT_EQ(haptics.Requests().size(), 1u);
    EXPECT_EQ(haptics.Requests()[0].type, Engine::HapticType::HeavyImpact);
    gm->OnPerfectHit();
    EXPECT_EQ(gm->PerfectHits(), 1);
    int forced = 0;
    auto s = gm->ForceAim.Subscribe([&] { ++forced; });
    // Leaves Aiming first, so that ForceAiming has a state to change and the check on the round
    // means something.
    gm->ChangeRoundState(RoundState::Simulation);
    gm->ForceAiming();
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(gm->roundState, RoundState::Aiming);
    // A level being torn down takes no more input.
    levels->LoadLevel(1);
    EXPECT_EQ(gm->gameState, GameState::Menu);
    EXPECT_EQ(gm->roundState, RoundState::Simulation);
}

}  // namespace
