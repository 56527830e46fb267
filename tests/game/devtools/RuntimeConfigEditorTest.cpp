// The configuration editor on the real game: it freezes the game, reaches nested records through the
// reflection registry, writes edits into the records the services hold, refuses what does not convert and
// reverts in place.
#include <gtest/gtest.h>

#include "devtools/ConsoleCommands.h"
#include "devtools/RuntimeConfigEditor.h"
#include "engine/core/Log.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "game/devtools/DevToolsGame.h"
#include "progression/RewardData.h"

namespace {

using namespace Corvane;
using Corvane::Common::RuntimeConfigEditor;
using DevToolsTesting::BootedGame;

// Looks a field up by its registered name. It returns a reference and so has no null to give back;
// a wrong name throws, which the test framework reports as a failure of the running test.
const Engine::FieldInfo& FieldOf(const Engine::RecordRef& record, const std::string& name) {
    const Engine::FieldInfo* f = record.type->FindField(name);
    if (!f) throw std::runtime_error("no field " + name + " in " + record.type->Name());
    return *f;
}

// Boots a game for each test and finds its configuration editor. The tests edit through the editor
// and read the result from the configuration held here, which is the same object the game's
// service hands out.
class ConfigEditorGame : public ::testing::Test {
protected:
    BootedGame game;
    RuntimeConfigEditor* editor = nullptr;
    std::shared_ptr<GameConfig> config;
    void SetUp() override {
        editor = game.Find<RuntimeConfigEditor>("DevTools");
        ASSERT_TRUE(editor);
        config = game.Service<OmbrixABManager>()->GetCurrentConfig();
        // The castle list must have an element because Open always takes the first one.
        ASSERT_TRUE(config && config->levelsConfig && !config->levelsConfig->castles.empty());
    }
    /// Opens the current configuration, then each named field's record in turn ("castles" takes element 0).
    Engine::RecordRef Open(std::initializer_list<const char*> fields) {
        // Starts again from the configuration wherever the path was. The nested edit test relies
        // on it when it goes from a castle to the physics record, which is reached from the top.
        editor->SelectRoot(0);
        for (const char* name : fields) {
            // Taken by value because Select changes the path that this record is read from.
            const Engine::RecordRef top = editor->Path().back().value;
            // Index 0 serves both kinds of field: the single record of a plain one and the first
            // element of a list.
            const Engine::RecordRef next = FieldOf(top, name).record(top.object, 0);
            EXPECT_TRUE(next.object) << name;
            editor->Select(next, name);
        }
        return editor->Path().back().value;
    }
};

TEST_F(ConfigEditorGame, ShowFreezesTheGameAndCloseLetsItRun) {
    EXPECT_TRUE(game.Run("ShowConfigEditor").ok);
    EXPECT_TRUE(editor->IsDisplaying());
    EXPECT_EQ(game.World().GetTime().timeScale, 0.0f);
    const double gameTime = game.World().GetTime().time;
    // The world is still ticked with its normal step; only the time scale of 0 keeps game time
    // still, so the exact comparison below holds.
    game.Frames(10);
    EXPECT_EQ(game.World().GetTime().time, gameTime);
    ASSERT_FALSE(editor->Roots().empty());
    EXPECT_EQ(editor->Roots().front().value.object, config.get()) << "the first root is the configuration in play";
    EXPECT_TRUE(game.Run("CloseConfigEditor").ok);
    EXPECT_FALSE(editor->IsDisplaying());
    EXPECT_EQ(game.World().GetTime().timeScale, 1.0f);
}

TEST_F(ConfigEditorGame, ANestedEditReachesTheServiceAndRevertPutsItBack) {
    game.Run("ShowConfigEditor");
    // A copy, since the edit overwrites the text in place and the revert is checked against it.
    const std::string authored = config->levelsConfig->castles[0].buildingPath;
    // GameConfig > levelsConfig > castles[0]: a text inside a list element of a shared sub-record.
    const Engine::RecordRef castle = Open({"levelsConfig", "castles"});
    EXPECT_EQ(castle.object, &config->levelsConfig->castles[0]) << "the editor holds the record itself, not a copy";
    // The three steps are the configuration, its levels record and the first castle.
    EXPECT_EQ(editor->Path().size(), 3u);
    ASSERT_TRUE(editor->WriteJson(castle, FieldOf(castle, "buildingPath"), "castles/edited_keep"));
    // The list offers the last part of the path, so castles/edited_keep appears as edited_keep.
    EXPECT_EQ(ConsoleCommands::Instance()->CastleNames().front(), "edited_keep") << "the console's service sees the edit";

    // A number in a nested record, through the text the player types.
    const Engine::RecordRef physics = Open({"physicsConfig"});
    const Engine::FieldInfo& fps = FieldOf(physics, "physicsFPS");
    const int authoredFps = config->physicsConfig->physicsFPS;
    EXPECT_TRUE(editor->WriteNumberText(physics, fps, "75"));
    EXPECT_EQ(config->physicsConfig->physicsFPS, 75);
    {
        // Captures the log for this block only, to read the reason given for the refusal.
        Engine::LogCapture log;
        EXPECT_FALSE(editor->WriteNumberText(physics, fps, "seventy"));
        EXPECT_TRUE(log.Contains("'seventy' is not a whole number for physicsFPS"));
        // Empty text and a fraction are refused for a whole-number field too, not read as 0 or cut
        // to 1.
        EXPECT_FALSE(editor->WriteNumberText(physics, fps, ""));
        EXPECT_FALSE(editor->WriteNumberText(physics, fps, "1.5"));
    }
    EXPECT_EQ(config->physicsConfig->physicsFPS, 75);

    // A flag at the top level.
    editor->SelectRoot(1 < editor->Roots().size() ? 1 : 0);
    // Coming back from another root leaves the path at the configuration itself. With a single
    // root, both calls select it.
    editor->SelectRoot(0);
    const Engine::RecordRef root = editor->Path().back().value;
    const bool shadows = config->shadows;
    editor->ToggleBool(root, FieldOf(root, "shadows"));
    EXPECT_EQ(config->shadows, !shadows);

    // The address is kept to show that the revert writes into the existing record and does not
    // replace it, as a service holding the old one would miss the change.
    const LevelsConfig* levels = config->levelsConfig.get();
    EXPECT_TRUE(game.Run("RevertConfigEditor").ok);
    EXPECT_EQ(config->levelsConfig.get(), levels) << "reverted in place: holders keep the same record";
    // One command undoes all three edits: in a list element, in a nested record and at the top
    // level.
    EXPECT_EQ(config->levelsConfig->castles[0].buildingPath, authored);
    EXPECT_EQ(config->physicsConfig->physicsFPS, authoredFps);
    EXPECT_EQ(config->shadows, shadows);
}

TEST_F(ConfigEditorGame, PathBackAndRootButtons) {
    Open({"levelsConfig"});
    ASSERT_EQ(editor->Path().size(), 2u);
    editor->Back();
    ASSERT_EQ(editor->Path().size(), 1u);
    // Selection is judged by the record's address, which must be the configuration's own after
    // stepping back.
    EXPECT_TRUE(editor->IsSelected(config.get()));
    editor->SelectRoot(0);  // the root shown: nothing changes
    EXPECT_EQ(editor->Path().size(), 1u);
}

TEST_F(ConfigEditorGame, AnEnumOnItsLastValueStepsToTheFirst) {
    RewardData reward;
    reward.type = ItemType::Coin;
    // A record made by hand from an object and its type is enough for the editor, so no
    // configuration has to contain this reward. The field goes by its registered name, itemType,
    // while the member is called type.
    const Engine::RecordRef record{&reward, Engine::Reflection::Of<RewardData>()};
    ASSERT_TRUE(record.type);
    editor->NextEnumValue(record, FieldOf(record, "itemType"));
    EXPECT_EQ(reward.type, ItemType::Booster1);
    // The first step wrapped from Coin to Booster1; this one is an ordinary step forward.
    editor->NextEnumValue(record, FieldOf(record, "itemType"));
    EXPECT_EQ(reward.type, ItemType::Booster2);
}

TEST(ConfigEditorFields, ListsReachTheirElementsInPlace) {
    // The registry's field access the editor is built on, on a record of the game's own types.
    const Engine::TypeInfo* type = Engine::Reflection::Of<LevelsConfig>();
    ASSERT_TRUE(type);
    LevelsConfig levels;
    // Three elements make 2 the last valid index, and 3 the first one past the end, which must
    // give a null object instead of an address outside the list.
    levels.castles.resize(3);
    const Engine::FieldInfo* castles = type->FindField("castles");
    ASSERT_TRUE(castles);
    EXPECT_EQ(castles->count(&levels), 3u);
    EXPECT_EQ(castles->record(&levels, 2).object, &levels.castles[2]);
    EXPECT_EQ(castles->record(&levels, 3).object, nullptr);
}

}  // namespace
