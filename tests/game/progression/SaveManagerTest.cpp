// SaveManager over a real store in a temporary data folder: defaults, the highscore rule, stars, keys.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/storage/PersistentStorage.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/di/Container.h"
#include "game/common/TempDataDir.h"
#include "progression/SaveKeys.h"
#include "progression/SaveManager.h"

using Corvane::SaveKeys;
using Corvane::SaveManager;
using Corvane::Common::PersistentStorage;

namespace {

/// One launch of the game's boot bindings: the store, then the save manager, built by the container.
struct Launch {
    // The container is declared first and builds both objects. The two pointers below stay null
    // until Start has run.
    Engine::Container container{"Boot"};
    PersistentStorage* storage = nullptr;
    SaveManager* save = nullptr;
    // Each Launch stands for one process run. Leaving its scope ends the run without saving, so
    // values that no setter or explicit Save wrote to the file are gone for the next Launch.
    Launch() {
        container.Bind<PersistentStorage>().AsSingle().NonLazy();
        container.Bind<SaveManager>().AsSingle().NonLazy();
        container.Start();
        storage = container.Resolve<PersistentStorage>();
        save = container.Resolve<SaveManager>();
    }
};

class SaveManagerTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so tests start with an empty folder, while several
    // Launch objects inside one test share it and see each other's saved file.
    Corvane::Common::Testing::TempDataDir dir;
};

TEST_F(SaveManagerTest, FirstStartHasTheDefaultsAndWritesThemBack) {
    Launch run;
    SaveManager& s = *run.save;
    EXPECT_EQ(s.CurrentLevel(), 1);
    EXPECT_EQ(s.CurrentHighscore(), 0);
    EXPECT_EQ(s.StarsCollected(), 0);
    EXPECT_TRUE(s.SoundsEnabled());
    EXPECT_TRUE(s.VibrationsEnabled());
    EXPECT_FALSE(s.FrenzyOnboardingCompleted());
    EXPECT_FALSE(s.PowerUpShowed());
    EXPECT_EQ(s.EquippedCannonSkin(), "default");
    // No list has been stored yet, which reads as null and not as an empty list. Callers have to
    // check before dereferencing.
    EXPECT_EQ(s.SkinsOwned(), nullptr);
    EXPECT_FALSE(s.LevelMapOpened());
    for (auto key : {SaveKeys::CurrentLevel, SaveKeys::CurrentHighscore, SaveKeys::StarsCollected,
                     SaveKeys::SoundsEnabled, SaveKeys::VibrationsEnabled, SaveKeys::SkinEquipped,
                     SaveKeys::FrenzyOnboardingCompleted, SaveKeys::LevelMapOpened})
        EXPECT_TRUE(run.storage->HasKey(key)) << key;
    // The power-up flag is read straight into the field: an absent key stays absent.
    EXPECT_FALSE(run.storage->HasKey(SaveKeys::c_POWER_UP_SHOWED));
    // Setters that request a save ran during start-up, so the defaults are already on disk.
    EXPECT_TRUE(std::filesystem::exists(run.storage->LocalFilePath()));
}

// Start-up has to bring back level and highscore together: loading level 7 must not trigger the
// reset to 0 that a level change causes during play.
TEST_F(SaveManagerTest, RestartKeepsTheStoredHighscoreOfTheCurrentLevel) {
    {
        Launch first;
        // The level goes first. A real level change resets the highscore to 0, so with these two
        // calls swapped the file would hold 0 instead of 42.
        first.save->SetCurrentLevel(7);
        first.save->SetCurrentHighscore(42);
        first.save->SetStarsCollected(5);
        // Setting the stars does not request a save, so the store is written explicitly before
        // this launch ends.
        first.storage->Save();
    }
    Launch second;
    EXPECT_EQ(second.save->CurrentLevel(), 7);
    EXPECT_EQ(second.save->CurrentHighscore(), 42);
    EXPECT_EQ(second.save->StarsCollected(), 5);
}

// The new level is max(won + 1, current). With current 7, winning 3 gives max(4, 7) = 7 and
// nothing changes, while winning 7 gives max(8, 7) = 8 and clears the highscore.
TEST_F(SaveManagerTest, PassingALevelOnlyMovesForwardAndResetsTheHighscoreOnARealChange) {
    struct Case {
        int current, won, expectedLevel, expectedHighscore;
    } cases[] = {
        {7, 3, 7, 55},  // a replay leaves level and highscore alone
        {7, 7, 8, 0},   // the next level is unlocked: new level, fresh highscore
        {7, 6, 7, 55},  // max(6 + 1, 7) is no change
        {1, 1, 2, 0},
    };
    for (const Case& c : cases) {
        Launch run;
        // The cases share one folder, so level and highscore are both set here and do not depend
        // on what the previous launch left behind. The level again comes before the highscore.
        run.save->SetCurrentLevel(c.current);
        run.save->SetCurrentHighscore(55);
        std::vector<int> highscores;
        // Subscribed after the setup, so the 55 set above is not counted. The handle must be kept,
        // because dropping it ends the subscription.
        auto sub = run.save->OnCurrentHighscoreChanged.Subscribe([&](int h) { highscores.push_back(h); });
        run.save->SetLevelPassed(c.won);
        EXPECT_EQ(run.save->CurrentLevel(), c.expectedLevel) << c.current << " won " << c.won;
        EXPECT_EQ(run.save->CurrentHighscore(), c.expectedHighscore) << c.current << " won " << c.won;
        // An expected highscore of 0 also marks the cases with a real level change: those raise
        // the event exactly once, the others not at all.
        EXPECT_EQ(highscores.size(), c.expectedHighscore == 0 ? 1u : 0u);
    }
}

// The event follows the assignment, the reset follows the change. Listeners on the level must
// therefore cope with being told the value they already have.
TEST_F(SaveManagerTest, SameLevelAssignmentRaisesTheEventButKeepsTheHighscore) {
    Launch run;
    run.save->SetCurrentLevel(4);
    run.save->SetCurrentHighscore(30);
    std::vector<int> levels;
    auto sub = run.save->OnCurrentLevelChanged.Subscribe([&](int l) { levels.push_back(l); });
    run.save->SetCurrentLevel(4);
    EXPECT_EQ(levels, std::vector<int>{4});
    EXPECT_EQ(run.save->CurrentHighscore(), 30);
}

// The stored value becomes the larger of the old and the offered stars: 3 then 2 stays 3, 1 then 2
// becomes 2.
TEST_F(SaveManagerTest, LevelStarsNeverDecreaseAndAreSaved) {
    struct Case {
        int stored, offered, expected;
    } cases[] = {{3, 2, 3}, {1, 2, 2}, {0, 0, 0}, {2, 3, 3}};
    for (const Case& c : cases) {
        {
            Launch run;
            // Written straight to the store, past the never-decrease rule. The second case needs
            // this, as it puts 1 over the 3 that the first case left in the file.
            run.storage->SetInt(SaveManager::GetLevelSaveString(4), c.stored);
            run.save->SetLevelStars(4, c.offered);
        }
        Launch reloaded;  // SetLevelStars saves, so a new launch reads it from the file
        // In the first case the offer of 2 is refused, yet the 3 written above is in the file.
        // SetLevelStars thus saves even when it does not raise the value.
        EXPECT_EQ(reloaded.save->GetLevelStars(4), c.expected) << c.stored << " then " << c.offered;
    }
    Launch run;
    // A level that was never played has no key and reads as 0 stars.
    EXPECT_EQ(run.save->GetLevelStars(99), 0);
    run.save->SetCurrentLevel(4);
    EXPECT_EQ(run.save->GetCurrentLevelStars(), run.save->GetLevelStars(4));
}

// Saved progress is found again by these exact strings, so changing the prefix or padding the
// number would orphan existing stars and chests.
TEST_F(SaveManagerTest, PerLevelKeysAreThePrefixFollowedByThePlainNumber) {
    EXPECT_EQ(SaveManager::GetLevelSaveString(5), "crv.bastionBlast.starsLevel5");
    EXPECT_EQ(SaveManager::GetLevelSaveString(10), "crv.bastionBlast.starsLevel10");
    EXPECT_EQ(SaveManager::GetLevelSaveString(12), "crv.bastionBlast.starsLevel12");
    EXPECT_EQ(SaveManager::GetChestSaveString(7), "crv.bastionBlast.chestLevel7");
    Launch run;
    EXPECT_FALSE(run.save->GetLevelChest(7));
    run.save->SetLevelChest(7);
    // Read through the literal key and not through GetChestSaveString, so the setter is tied to
    // the spelling in the file.
    EXPECT_TRUE(run.storage->GetBool("crv.bastionBlast.chestLevel7"));
    EXPECT_FALSE(run.storage->HasKey("crv.bastionBlast.chestlevel7"));  // keys are case-sensitive
}

// A save writes the whole store, not just the value that asked for it. Setters that do not save
// rely on a later one that does.
TEST_F(SaveManagerTest, OnlyTheSavingSettersReachTheFileAtOnce) {
    {
        Launch run;
        run.save->SetStarsCollected(9);          // kept until the next save of the store
        run.save->SetEquippedCannonSkin("gold");  // saves, taking the stars along
    }
    {
        Launch run;
        EXPECT_EQ(run.save->EquippedCannonSkin(), "gold");
        EXPECT_EQ(run.save->StarsCollected(), 9);
        run.save->SetStarsCollected(11);  // no save requested: lost when the run ends without one
    }
    Launch run;
    // The 11 was only in memory, so the file still has the 9 that went along with the skin.
    EXPECT_EQ(run.save->StarsCollected(), 9);
}

// SetSkinsOwned keeps the shared pointer and makes no copy, so later changes to the list show up
// in the store without another set call.
TEST_F(SaveManagerTest, OwnedSkinsAreTheStoredListItself) {
    {
        Launch run;
        auto list = std::make_shared<Corvane::Common::StringList>(Corvane::Common::StringList{"default"});
        run.save->SetSkinsOwned(list);
        list->push_back("gold");  // the store holds this very list
        // The store is not told about the push_back, so the save has to come after it for "gold"
        // to reach the file.
        run.storage->Save();
    }
    Launch run;
    ASSERT_NE(run.save->SkinsOwned(), nullptr);
    EXPECT_EQ(*run.save->SkinsOwned(), (Corvane::Common::StringList{"default", "gold"}));
}

// A listener that reads the store during the event still gets the old value. It has to use the
// event's argument to learn the new one.
TEST_F(SaveManagerTest, SoundsEventRunsBeforeTheValueIsStored) {
    Launch run;
    bool storedDuringEvent = true;
    auto sub = run.save->OnSoundsChanged.Subscribe(
        [&](bool) { storedDuringEvent = run.storage->GetBool(SaveKeys::SoundsEnabled, true); });
    run.save->SetSoundsEnabled(false);
    EXPECT_TRUE(storedDuringEvent);
    EXPECT_FALSE(run.storage->GetBool(SaveKeys::SoundsEnabled, true));
}

TEST_F(SaveManagerTest, PlayerSettingsKeysLiveOutsideTheSaveFile) {
    // PlayerPrefs is static and outlives a single test. Reloading drops what an earlier test left
    // in memory and reads from this test's folder.
    Engine::PlayerPrefs::Reload();
    Launch run;
    // An unset name is an empty optional, not an empty string.
    EXPECT_FALSE(SaveManager::GetArmsName());
    SaveManager::SetArmsName("Hilde");
    SaveManager::SetMenuRVChestClaim("2026-12-30 10:00:00");
    run.storage->Clear();  // a wipe of the save file does not touch them
    // Reloaded so that the values checked next come from the file and not from memory.
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(SaveManager::GetArmsName(), "Hilde");
    EXPECT_EQ(SaveManager::GetMenuRVChestClaim(), "2026-12-30 10:00:00");
    EXPECT_FALSE(run.storage->HasKey("ArmsName"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "playerprefs.json"));
    // Clears the static settings again, so that tests running later in the same process do not see
    // this name or claim.
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Reload();
}

}  // namespace
