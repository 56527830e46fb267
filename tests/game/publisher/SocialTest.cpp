// Achievements and leaderboards: stored under their keys, kept across runs, one toast per new achievement,
// unknown ids, the level leaderboard; the cross-promotion card and the market switch.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/publisher/PublisherTestWorld.h"
#include "publisher/OmbrixSdk.h"
#include "publisher/extras/CrossPromoCard.h"
#include "publisher/extras/DisableIfChinaApp.h"
#include "publisher/social/LocalGameCenterManager.h"
#include "publisher/social/SocialButtons.h"
#include "publisher/social/SocialPanels.h"

namespace {

using namespace Corvane;
using PublisherTesting::PublisherWorld;

// Each run is its own PublisherWorld. The first one lives in an inner scope and is gone before the
// second is built, so the unlock can reach the second run only through the bytes held in saveFile.
TEST(Social, AnAchievementUnlockedInOneRunIsStillUnlockedInTheNext) {
    std::string saveFile;
    {
        PublisherWorld w(AdsPolicy::Fill);
        w.Boot();
        auto& panels = *w.publisher->GetComponent<GameCenter::SocialPanels>();
        w.Win();
        EXPECT_TRUE(w.Get<GameCenter::GameCenterManager>().IsAchieved("firstBreach"));
        EXPECT_EQ(panels.CurrentToast(), "First Breach");
        // Two slides and one hold make up the toast's whole run; the extra 0.1 s puts the check
        // just past its end.
        w.Seconds(2.0f * GameCenter::SocialPanels::kToastSlide + GameCenter::SocialPanels::kToastHold + 0.1f);
        EXPECT_FALSE(panels.IsToastShowing());
        auto& storage = *w.game.project.Resolve<Common::PersistentStorage>();
        // Save has to come before the read, so that the file on disk already holds the unlock when
        // its bytes are copied out.
        storage.Save();
        saveFile = Corvane::Common::Testing::ReadBytes(storage.LocalFilePath());
    }
    // The next run starts from that save file.
    PublisherWorld next(AdsPolicy::Fill);
    // Storage is resolved, its file written and loaded before Boot, so the game starts up with the
    // unlock already in place. The path is asked of this world's own storage rather than carried
    // over from the first run.
    auto& storage = *next.game.project.Resolve<Common::PersistentStorage>();
    Corvane::Common::Testing::WriteBytes(storage.LocalFilePath(), saveFile);
    storage.Load();
    next.Boot();
    auto& center = next.Get<GameCenter::GameCenterManager>();
    EXPECT_TRUE(storage.GetBool("crv.ach.firstBreach"));
    EXPECT_TRUE(center.IsAchieved("firstBreach"));
    center.RequestCompleteAchievement("firstBreach");  // known to the service already: no second toast
    // No time is run between the request and this check, so a toast could not have come and gone
    // unnoticed.
    EXPECT_FALSE(next.publisher->GetComponent<GameCenter::SocialPanels>()->IsToastShowing());
}

TEST(Social, RequestsStoreUnderTheirKeysAndUnknownIdsAreLogged) {
    PublisherWorld w(AdsPolicy::Fill);
    w.Boot();
    auto& center = w.Get<GameCenter::GameCenterManager>();
    auto& storage = *w.game.project.Resolve<Common::PersistentStorage>();
    center.RequestReportScore(120, "levelCompleted");
    EXPECT_EQ(storage.GetLong("crv.leaderboard.levelCompleted"), 120);
    {
        Engine::LogCapture log;
        center.RequestCompleteAchievement("nobody");
        EXPECT_TRUE(log.Contains("Achievement: nobody not found in definition!"));
        EXPECT_FALSE(storage.HasKey("crv.ach.nobody"));
    }
    // Gives the reset something to clear; without this unlock the last check would hold even if
    // the reset did nothing.
    center.RequestCompleteAchievement("secondWall");
    center.RequestResetAchievements();
    // This test never requests firstBreach, yet the reset leaves a key for it: resetting writes
    // false instead of deleting. The default of true on the next line proves that, since a missing
    // key would read as true.
    EXPECT_TRUE(storage.HasKey("crv.ach.firstBreach"));
    EXPECT_FALSE(storage.GetBool("crv.ach.firstBreach", true));
    EXPECT_FALSE(center.IsAchieved("secondWall"));
}

TEST(Social, CompletionsReportTheLevelAndTheWindowListsTheAchievements) {
    PublisherWorld w(AdsPolicy::Fill);
    w.Boot();
    // BestScore is read through the local manager's type. The static_cast is unchecked, so it
    // holds only while the registered manager really is a LocalGameCenterManager.
    auto& center = static_cast<GameCenter::LocalGameCenterManager&>(w.Get<GameCenter::GameCenterManager>());
    auto& panels = *w.publisher->GetComponent<GameCenter::SocialPanels>();
    w.Win();
    EXPECT_EQ(center.BestScore("levelCompleted"), 1);
    // Nothing is stored for the level leaderboard: the report goes to the service directly.
    EXPECT_FALSE(w.game.project.Resolve<Common::PersistentStorage>()->HasKey("crv.leaderboard.levelCompleted"));

    Engine::GameObject& buttonObject = w.game.world.BeginBuilding("AchievementsButton", nullptr);
    buttonObject.AddComponent<Engine::Button>();
    buttonObject.AddComponent<GameCenter::ShowAchievementsButtonBehaviour>();
    Engine::GameObject& leaderboards = w.game.world.CreateGameObject("LeaderboardsButton", &buttonObject);
    leaderboards.AddComponent<GameCenter::ShowLeaderboardsButtonBehaviour>();
    const Engine::Scene::Injector inject = w.game.scene.InjectionHook();
    // Both buttons are attached before building finishes, and the scene's injector is passed in at
    // this point.
    w.game.world.FinishBuilding(buttonObject, &inject);
    EXPECT_FALSE(leaderboards.ActiveSelf());  // never shown
    buttonObject.GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(panels.IsWindowShown());
    panels.WindowClose()->Press();
    EXPECT_FALSE(panels.IsWindowShown());
}

TEST(Social, TheCrossPromotionShowsInTheMenuOnlyAndObjectsOfTheOtherMarketGo) {
    PublisherWorld w(AdsPolicy::Fill);
    w.Boot();
    auto& card = *w.publisher->GetComponent<CrossPromoCard>();
    EXPECT_TRUE(card.IsShown());  // the level loaded into the menu
    w.gm->ChangeGameState(GameState::Gameplay);
    EXPECT_FALSE(card.IsShown());
    w.gm->ChangeGameState(GameState::Menu);
    EXPECT_TRUE(card.IsShown());
    // The press alone hides the card: the game state is still Menu, where it would otherwise show.
    card.Card()->Press();
    EXPECT_FALSE(card.IsShown());
    // Reads the newest event, so the click must be the last one logged by the press.
    EXPECT_EQ(w.Events().back().name, "Cross Promo Clicked");

    Engine::GameObject& china = w.game.world.BeginBuilding("ChinaOnly", nullptr);
    china.AddComponent<DisableIfChinaApp>();
    const Engine::Scene::Injector inject = w.game.scene.InjectionHook();
    w.game.world.FinishBuilding(china, &inject);
    // The object stays active exactly when IsChinaApp is true. Comparing the two, instead of
    // expecting a fixed value, lets the test hold whichever market the SDK reports.
    EXPECT_EQ(china.ActiveSelf(), w.game.project.Resolve<OmbrixSdk>()->IsChinaApp());
}

}  // namespace
