// The game's console commands on the real game: each changes what it claims, a bad line changes nothing,
// completion offers the configuration's names, and the developer reset ends the run with an empty save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/storage/PersistentStorage.h"
#include "devtools/ConsoleCommands.h"
#include "devtools/FPSCounter.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "game/devtools/DevToolsGame.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveKeys.h"
#include "progression/SaveManager.h"
#include "progression/SkinManager.h"

namespace {

using namespace Corvane;
using DevToolsTesting::BootedGame;

/// What the commands can change, read back in one record.
struct GameState {
    int loadedLevel = 0;
    int stars = 0;
    int cannon = 0;
    std::string castle;
    std::string skin;
    bool quit = false;
    // Compares every member, so a field added to this record is checked by all the tests as soon
    // as Read fills it.
    bool operator==(const GameState&) const = default;
};

// Takes a snapshot by value: the names are copied into strings, so an earlier snapshot stays valid
// after a command has replaced the castle or the skin it was read from.
GameState Read(BootedGame& game) {
    GameState s;
    LevelManager* levels = game.Service<LevelManager>();
    s.loadedLevel = levels->loadedLevel;
    s.stars = game.Service<SaveManager>()->StarsCollected();
    s.cannon = levels->CurrentCannonId();
    // With no building present the name is empty instead of a null being followed.
    s.castle = levels->currentBuilding() ? levels->currentBuilding()->GetName() : "";
    // The skin manager may be absent, and then the name stays empty in every snapshot and compares
    // equal.
    if (SkinManager* skins = game.Service<SkinManager>()) s.skin = skins->GetEquipped().name;
    s.quit = game.World().QuitRequested();
    return s;
}

// Gives each test a game of its own, which matters here because some commands ask the world to
// quit and would spoil a shared one.
class ConsoleCommandsGame : public ::testing::Test {
protected:
    BootedGame game;
};

TEST_F(ConsoleCommandsGame, EachCommandChangesWhatItClaims) {
    ASSERT_TRUE(ConsoleCommands::Instance());
    const std::vector<std::string> castles = ConsoleCommands::Instance()->CastleNames();
    const std::vector<std::string> terrains = ConsoleCommands::Instance()->TerrainNames();
    // The cases below use the second castle and the first terrain by index, so the lists must be
    // long enough before the table is built.
    ASSERT_GE(castles.size(), 2u);
    ASSERT_FALSE(terrains.empty());
    // Declared before the subscription whose callback refers to it, so it is destroyed after it.
    int cheatMenuOpened = 0;
    Engine::Subscription opened = ConsoleCommands::OnCheatMenuCommandInput.Subscribe([&] { ++cheatMenuOpened; });

    // A console line and the change it should make. The function edits a copy of the state read
    // just before the line; whatever it leaves alone must come out unchanged, including the quit
    // flag.
    struct Case {
        std::string line;
        std::function<void(GameState&)> expect;  // applied to the state before the line
    };
    // A level or castle load also brings its own castle and cannon placement: "*" and -1 take any.
    const Case cases[] = {
        {"LoadLevel 12", [](GameState& s) { s.loadedLevel = 12, s.castle = "*", s.cannon = -1; }},
        {"ShowLevelCompleteView 2", [](GameState& s) { s.stars += 2; }},
        {"ShowLevelCompleteView 2", [](GameState& s) { s.stars += 2; }},  // adds every time
        {"PickCannon 1", [](GameState& s) { s.cannon = 1; }},
        {"LoadCastle " + castles[1] + " " + terrains[0], [&](GameState& s) { s.castle = castles[1], s.cannon = -1; }},
        {"ThereIsNoSpoon", [](GameState&) {}},
        {"GetCurrentLevelSetup", [](GameState&) {}},
    };
    // The rows run in order on one game, each starting from what the previous one left. Because
    // the expected state is read anew for each row, the stars are checked as a gain: from 0, the
    // two equal rows must give 2 and then 4.
    for (const Case& c : cases) {
        GameState expected = Read(game);
        c.expect(expected);
        const Engine::ConsoleResult r = game.Run(c.line);
        EXPECT_TRUE(r.ok) << c.line << ": " << r.message;
        // Loads get 30 frames to finish before the state is read back.
        game.Frames(30);
        GameState after = Read(game);
        // The marks for any castle and any cannon are copied onto the state read back, so that the
        // plain comparison below passes over those two fields and stays strict on the others.
        if (expected.castle == "*") after.castle = "*";
        if (expected.cannon == -1) after.cannon = -1;
        EXPECT_EQ(after, expected) << c.line << " (level " << after.loadedLevel << ", stars " << after.stars << ", cannon "
                                   << after.cannon << ", castle " << after.castle << ")";
    }
    // Counted over the whole table, so it shows that the cheat menu's line raised the event once
    // and that no other line raised it.
    EXPECT_EQ(cheatMenuOpened, 1);
    const std::vector<Engine::ConsoleLine>& out = Engine::Console::Main().Output();
    // Searches the whole console output for a part of a line, so the order of the lines and the
    // values after the fixed text do not matter.
    auto printed = [&](const std::string& text) {
        return std::any_of(out.begin(), out.end(), [&](const Engine::ConsoleLine& l) { return l.text.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(printed("CURRENT AB TEST IS: default"));
    EXPECT_TRUE(printed("CURRENT CASTLE IS: "));
    EXPECT_TRUE(printed("CURRENT CANNON ID: "));
}

TEST_F(ConsoleCommandsGame, SkinCommandsEquipAndUnlock) {
    SkinManager* skins = game.Service<SkinManager>();
    if (!skins) GTEST_SKIP() << "the shipped configuration has no skins";
    // Copied before the command, since the equipped skin is about to change.
    const std::string before = skins->GetEquipped().name;
    EXPECT_TRUE(game.Run("PickNextSkin").ok);
    EXPECT_NE(skins->GetEquipped().name, before);
    EXPECT_TRUE(game.Run("UnlockAllSkins").ok);
    // Holding the shared pointer keeps the configuration alive while the loop walks its skin list.
    const std::shared_ptr<GameConfig> config = game.Service<OmbrixABManager>()->GetCurrentConfig();
    for (const SkinData& skin : config->skinConfig->skins) EXPECT_TRUE(skins->IsOwned(skin)) << skin.name;
}

TEST_F(ConsoleCommandsGame, ABadLineGivesAClearErrorAndChangesNothing) {
    // Read once, before the table, and compared after each row, so a change made by any bad line
    // cannot become the new normal for the next one.
    const GameState before = Read(game);
    // The message is only a part of the expected error. The first row, for example, stops before
    // the upper limit, so adding levels does not break it.
    struct Case {
        const char* line;
        const char* message;
    };
    // The rows cover a value out of range, a word in place of a number, a missing argument,
    // unknown names, a negative id and a misspelled command, which must be answered with the
    // nearest real one.
    const Case cases[] = {
        {"LoadLevel 0", "level must be 1 to"},
        {"LoadLevel twelve", "must be a whole number"},
        {"LoadLevel", "takes 1 argument"},
        {"ShowLevelCompleteView 9", "stars must be 0 to 3"},
        {"PickABTest nosuchtest", "no A/B configuration is named 'nosuchtest' (known: default"},
        {"LoadCastle nosuchcastle island", "no castle is named 'nosuchcastle'"},
        {"PickCannon -2", "cannon id must be 0 or more"},
        {"LoadLevle 3", "Unknown command 'LoadLevle'. Did you mean 'LoadLevel'?"},
    };
    for (const Case& c : cases) {
        const Engine::ConsoleResult r = game.Run(c.line);
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.line << ": " << r.message;
        // An effect that only shows some frames later would still be caught by the comparison.
        game.Frames(10);
        EXPECT_EQ(Read(game), before) << c.line;
    }
    // The forced configuration name is not part of the snapshot, so the refused PickABTest line
    // needs this check of its own.
    EXPECT_FALSE(game.Service<OmbrixABManager>()->GetForcedConfigName());
}

TEST_F(ConsoleCommandsGame, CompletionOffersFileNamesAndConfigurationNames) {
    Engine::Console& console = Engine::Console::Main();
    // The trailing space makes the first argument the one to complete. A candidate must be a bare
    // name, without the folders of its path.
    for (const std::string& castle : console.Candidates("LoadCastle ")) {
        EXPECT_EQ(castle.find('/'), std::string::npos) << castle;
        EXPECT_FALSE(castle.empty());
    }
    EXPECT_EQ(console.Candidates("LoadCastle "), ConsoleCommands::Instance()->CastleNames());
    // With one argument already typed the second is completed, and the terrains are offered even
    // though x names no castle.
    EXPECT_EQ(console.Candidates("LoadCastle x "), ConsoleCommands::Instance()->TerrainNames());
    const std::vector<std::string> tests = console.Candidates("PickABTest ");
    ASSERT_FALSE(tests.empty());
    EXPECT_EQ(tests.front(), "default");  // map order
}

TEST_F(ConsoleCommandsGame, ResetGameEndsTheRunWithAnEmptySaveOnDisk) {
    // Progress is earned and saved first, so that the reset has something on disk to remove.
    EXPECT_TRUE(game.Run("ShowLevelCompleteView 3").ok);
    game.Service<Common::PersistentStorage>()->Save();
    EXPECT_TRUE(game.Run("ResetGame").ok);
    EXPECT_TRUE(game.World().QuitRequested());
    game.World().BroadcastApplicationQuit();  // what the frame loop does once the world quits: the store saves
    // Destroys the game but not its data folder, which is a separate member of the fixture's game.
    // That member's destructor skips a null runner, so the quit is not broadcast a second time.
    game.runner.reset();
    // A new store sees only what reached the disk. It is opened after the shutdown because the old
    // store saves while quitting, and that save must not bring the stars back.
    Common::PersistentStorage reloaded;
    EXPECT_FALSE(reloaded.HasKey(SaveKeys::StarsCollected)) << "nothing of the old progress is left";
}

TEST_F(ConsoleCommandsGame, PickABTestStoresTheForcedNameAndQuits) {
    const std::vector<std::string> names = ConsoleCommands::Instance()->ABTestNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_TRUE(game.Run("PickABTest " + names[1]).ok);
    EXPECT_TRUE(game.World().QuitRequested());
    // An empty result never equals a name, so this also shows that something was stored.
    EXPECT_EQ(game.Service<OmbrixABManager>()->GetForcedConfigName(), names[1]);
}

// Feeds the counter made-up frame times, so the result does not depend on how fast the test runs.
TEST(FPSCounter, AverageIsTheMeanOfTheWindowRates) {
    FPSCounter counter;
    counter.updateInterval = 0.44f;  // windows close at frame 27 at 60 per second, 14 at 30: no ties
    double now = 0.0;
    // Frame times are computed from the start of each run, start + i / rate, instead of being
    // added up, so rounding does not build up near the window's edge. The next run goes on from
    // the last time.
    auto window = [&](int rate, int frames) {
        const double start = now;
        for (int i = 1; i <= frames; ++i) counter.CountFrame(now = start + static_cast<double>(i) / rate);
    };
    // 26 frames at 60 per second take 0.433 s, just short of 0.44; the 27th brings it to 0.45 and
    // closes the window.
    window(60, 26);
    EXPECT_EQ(counter.averageFPSsamples, 0) << "the window is not over yet";
    window(60, 1);
    EXPECT_NEAR(counter.currentFPS(), 60.0f, 0.01f);
    window(30, 14);
    window(30, 14);
    EXPECT_NEAR(counter.currentFPS(), 30.0f, 0.01f);
    // The three windows ran at 60, 30 and 30, whose mean is 40. Dividing all 55 frames by the
    // 1.383 s they took would give about 39.76, outside the tolerance.
    EXPECT_NEAR(counter.averageFPS(), 40.0f, 0.01f);
    EXPECT_EQ(counter.averageFPSsamples, 3);
    // The last frame closed a window, so none is carried over.
    EXPECT_EQ(counter.frames, 0);
}

}  // namespace
