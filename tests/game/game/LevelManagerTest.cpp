// Level manager: level numbers to castles, environments, placements, budgets, materials and biomes; the
// loading order and its events; developer loads by name.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/CastleSpawner.h"
#include "game/game/GameTestWorld.h"
#include "shooting/CannonSetup.h"
#include "shooting/CannonsSetup.h"

namespace {

using namespace Corvane;
using GameTesting::GameTestWorld;

// The index ends the path, so a lookup by path ending stays unambiguous: "castle7" matches castle
// 7 but not castle 17, whose path ends in "castle17".
std::string CastlePath(int i) { return "tests/levels/castle" + std::to_string(i); }
std::string EnviroPath(int i) { return "tests/levels/enviro" + std::to_string(i); }

/// Castles are bare castle roots; environments carry a spawner and three cannon placements.
void PutLevelTemplates() {
    // Template numbers start at 0 while level numbers start at 1, so level 1 is expected to show
    // Castle0 and level 20 to show Castle19.
    for (int i = 0; i < 20; ++i)
        GameTestWorld::PutTemplate(CastlePath(i), R"({"name": "Castle)" + std::to_string(i) +
                                                      R"(", "components": [{"type": "DestructibleObjectRoot", "minHealthTreshold": 0.5}]})");
    // Index 100 lies outside the ordinary 0 to 19, so the boss castle can't replace an ordinary
    // one in the registry.
    GameTestWorld::PutTemplate(CastlePath(100), R"({"name": "BossCastle", "components": [{"type": "DestructibleObjectRoot", "minHealthTreshold": 0.5}]})");
    // Twenty castles are a multiple of four environments, so each new castle cycle also begins on
    // Enviro0. The spawner stands away from the origin so that a castle placed without it would be
    // noticed.
    for (int i = 0; i < 4; ++i)
        GameTestWorld::PutTemplate(EnviroPath(i), R"({"name": "Enviro)" + std::to_string(i) + R"(", "children": [
            {"name": "CastleSpawner", "position": [0, 2, 5], "components": [{"type": "CastleSpawner"}]},
            {"name": "CannonsSetup", "components": [{"type": "CannonsSetup"}], "children": [
                {"name": "Placement0", "components": [{"type": "CannonSetup"}]},
                {"name": "Placement1", "components": [{"type": "CannonSetup"}]},
                {"name": "Placement2", "components": [{"type": "CannonSetup"}]}]}]})");
    // The boss environment has no spawner and only two placements, one fewer than the ordinary
    // environments.
    GameTestWorld::PutTemplate(EnviroPath(100), R"({"name": "BossEnviro", "children": [
        {"name": "CannonsSetup", "components": [{"type": "CannonsSetup"}], "children": [
            {"name": "Placement0", "components": [{"type": "CannonSetup"}]},
            {"name": "Placement1", "components": [{"type": "CannonSetup"}]}]}]})");
}

/// Budget entry k of every castle is {10 + k, 5, 2}, so the entry a level uses can be read off star1.
std::vector<CannonballsCount> Budgets() { return {{10, 5, 2}, {11, 5, 2}, {12, 5, 2}, {13, 5, 2}}; }

// SetUp fills the configuration but creates no level manager, which leaves each test free to add
// boss settings before it calls Start.
class LevelManagerTest : public ::testing::Test {
protected:
    GameTestWorld game;
    // Null until Start runs. The component belongs to the "Level" object in the world, so the
    // fixture doesn't delete it.
    LevelManager* levels = nullptr;

    void SetUp() override {
        PutLevelTemplates();
        auto lists = std::make_shared<LevelsConfig>();
        for (int i = 0; i < 20; ++i) lists->castles.push_back({CastlePath(i), Budgets()});
        for (int i = 0; i < 4; ++i) lists->enviros.push_back({EnviroPath(i), false, nullptr});
        game.config->levelsConfig = lists;
    }
    // One boss castle and one boss environment make a single combination, so successive boss
    // levels differ only in placement and budget entry. Call it before Start, while nothing has
    // been loaded yet.
    void WithBoss(int interval) {
        auto boss = std::make_shared<BossConfig>();
        boss->levelsInterval = interval;
        boss->castles.push_back({CastlePath(100), Budgets()});
        boss->enviros.push_back({EnviroPath(100), false, nullptr});
        game.config->bossConfig = boss;
    }
    // The saved level must be written before the tick, because the manager loads it on its first
    // frame. After this returns a level is standing and the accessors below can be used.
    void Start(int savedLevel = 1) {
        game.Save().SetCurrentLevel(savedLevel);
        levels = &game.AddLevelManager();
        game.world.Tick(1.0f / 60.0f);
    }
    // A missing castle reads as an empty name, so a comparison fails with a message instead of a
    // crash. The manager itself must already exist.
    std::string Castle() const { return levels->currentBuilding() ? levels->currentBuilding()->GetName() : ""; }
    std::string Enviro() const { return levels->currentEnviroment() ? levels->currentEnviroment()->GetName() : ""; }
    std::string Placement() const { return levels->currentCannon ? levels->currentCannon->GetGameObject().GetName() : ""; }
};

// One expected outcome. The budget entry is an index into Budgets(), not a number of cannonballs.
struct LevelCase {
    int level;
    std::string castle, enviro, placement;
    int budgetEntry;
};

// All cases run on the same manager, so each row also checks that the level before it is fully
// replaced. The names come through functions because they have to be read again after every load.
void ExpectLevels(LevelManager& levels, const std::vector<LevelCase>& cases,
                  const std::function<std::string()>& castle, const std::function<std::string()>& enviro,
                  const std::function<std::string()>& placement) {
    for (const LevelCase& c : cases) {
        // Loading finishes inside the call, so the checks follow without another tick.
        levels.LoadLevel(c.level);
        EXPECT_EQ(castle(), c.castle) << "level " << c.level;
        EXPECT_EQ(enviro(), c.enviro) << "level " << c.level;
        EXPECT_EQ(placement(), c.placement) << "level " << c.level;
        // Entry k has star1 = 10 + k, so a value of 13 means that entry 3 was used.
        EXPECT_EQ(levels.GetCannonballsCount().star1, 10 + c.budgetEntry) << "level " << c.level;
    }
}

// Worked example for level 61: 60 div 20 gives three completed cycles and 60 mod 20 gives castle
// 0. Three cycles mod three placements is Placement0, while three mod four budgets is entry 3.
// Level 20 is still in the first cycle, with castle 19 and environment 19 mod 4 = 3.
TEST_F(LevelManagerTest, LevelsCycleThroughCastlesAndEachCycleMovesToTheNextPlacement) {
    Start();
    ExpectLevels(*levels,
                 {{1, "Castle0", "Enviro0", "Placement0", 0},
                  {20, "Castle19", "Enviro3", "Placement0", 0},
                  {21, "Castle0", "Enviro0", "Placement1", 1},
                  {41, "Castle0", "Enviro0", "Placement2", 2},
                  {61, "Castle0", "Enviro0", "Placement0", 3}},  // four budget entries, three placements
                 [&] { return Castle(); }, [&] { return Enviro(); }, [&] { return Placement(); });
    // WithBoss was not called, so level 5, a boss level in the next test, is an ordinary one here.
    EXPECT_FALSE(levels->IsBossLevel(5));
}

// Ordinary levels are counted without the bosses before them. Level 6 becomes 6 - 6 div 5 = 5,
// hence Castle4 and Enviro0. Level 26 becomes 21, which opens the second cycle with Castle0 on
// Placement1. Boss levels count by themselves: level 10 is the second one and so takes Placement1
// and entry 1.
TEST_F(LevelManagerTest, BossLevelsComeEveryIntervalWithoutUsingUpOrdinarySlots) {
    WithBoss(5);
    Start();
    ExpectLevels(*levels,
                 {{5, "BossCastle", "BossEnviro", "Placement0", 0},
                  {6, "Castle4", "Enviro0", "Placement0", 0},
                  {10, "BossCastle", "BossEnviro", "Placement1", 1},
                  {26, "Castle0", "Enviro0", "Placement1", 1},
                  // The placement follows level 24 less its boss levels, the budget entry level 24 itself.
                  {24, "Castle19", "Enviro3", "Placement0", 1}},
                 [&] { return Castle(); }, [&] { return Enviro(); }, [&] { return Placement(); });
    EXPECT_TRUE(levels->IsBossLevel(15));
    EXPECT_FALSE(levels->IsBossLevel(16));
}

// Zero has to be caught before the interval is used as a divisor, since an integer division by
// zero is undefined.
TEST_F(LevelManagerTest, AnIntervalOfZeroGivesNoBossLevels) {
    WithBoss(0);
    Start();
    for (int level : {1, 5, 10, 20}) EXPECT_FALSE(levels->IsBossLevel(level)) << level;
    // No slot is taken out for bosses, so level 5 is simply the fifth castle, index 4.
    levels->LoadLevel(5);
    EXPECT_EQ(Castle(), "Castle4");
}

// With two combinations the formula is (level div interval) div 2 - 1. Level 5 gives 1 div 2 - 1 =
// -1, and the load must turn that negative id into the first placement and the first budget entry.
TEST_F(LevelManagerTest, SeveralBossCombinationsStartOnTheFirstPlacement) {
    WithBoss(5);
    game.config->bossConfig->castles.push_back({CastlePath(100), Budgets()});  // two boss castles
    Start();
    EXPECT_EQ(game.config->bossConfig->GetBossCannonId(5), -1);
    levels->LoadLevel(5);
    EXPECT_EQ(Placement(), "Placement0");
    EXPECT_EQ(levels->GetCannonballsCount().star1, 10);
    levels->LoadLevel(20);  // (20 div 5) div 2 - 1 = 1
    EXPECT_EQ(Placement(), "Placement1");
}

// Level 3 maps to index 2. The environment template has no position of its own, so the spawner's
// local position is also the expected world position.
TEST_F(LevelManagerTest, TheSavedLevelIsLoadedOnTheFirstFrameAtTheSpawner) {
    Start(3);
    EXPECT_EQ(levels->loadedLevel, 3);
    EXPECT_EQ(Castle(), "Castle2");
    EXPECT_EQ(levels->currentBuilding()->GetTransform().GetPosition(), glm::vec3(0, 2, 5));
    ASSERT_NE(levels->targetObject, nullptr);
    // The target is the destructible root on the castle object itself, not on a child.
    EXPECT_EQ(&levels->targetObject->GetGameObject(), levels->currentBuilding());
}

TEST_F(LevelManagerTest, LoadingRunsInOrderAndReloadingReplacesEverything) {
    Start();
    std::vector<std::string> events;
    Engine::GameObject* oldCastle = levels->currentBuilding();
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    Engine::Ref<Engine::GameObject> oldEnviro(levels->currentEnviroment());
    auto s1 = levels->OnLevelUnloading.Subscribe([&] {
        // The old castle still stands when the unload is announced.
        events.push_back(std::string("unloading:") + (levels->currentBuilding() == oldCastle ? "old" : "?"));
    });
    auto s2 = levels->OnCannonPicked.Subscribe([&](CannonSetup* c) { events.push_back("cannon:" + c->GetGameObject().GetName()); });
    auto s3 = levels->OnTargetObjectChanged.Subscribe([&](DestructibleObjectRoot*) { events.push_back("castle"); });
    // The skybox is sampled inside the event, so ":sky" proves it was set before listeners heard
    // that the level was loaded.
    auto s4 = levels->OnLevelLoaded.Subscribe([&](int level) {
        events.push_back("loaded:" + std::to_string(level) + (Engine::RenderSettings::skybox ? ":sky" : ":nosky"));
    });
    // Set after the first load, so it can take effect only if the reload reads the configuration
    // again.
    game.config->levelsConfig->defaultSkyboxMaterial = Engine::Material::Load("materials/Sky");
    bool completed = false;
    // Level 1 is already loaded, yet asking for it by number reloads it in full. The callback has
    // run by the time the call returns.
    levels->LoadLevel(1, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(events, (std::vector<std::string>{"unloading:old", "cannon:Placement0", "castle", "loaded:1:sky"}));
    EXPECT_FALSE(oldEnviro);  // destroyed at once, not at the end of the frame
    EXPECT_NE(levels->currentBuilding(), oldCastle);
    EXPECT_EQ(Engine::RenderSettings::skybox, game.config->levelsConfig->defaultSkyboxMaterial);
}

// The test calls the castle's health callback directly, so no damage or physics is involved.
TEST_F(LevelManagerTest, HealthOfTheCastleIsRelayedUntilTheLevelIsLeft) {
    Start();
    std::vector<float> health;
    auto sub = levels->OnTargetObjectHealthChanged.Subscribe([&](float h) { health.push_back(h); });
    DestructibleObjectRoot* root = levels->targetObject;
    root->onHealthChanged(0.5f);
    EXPECT_EQ(health, std::vector<float>{0.5f});
    levels->LoadLevel(2, nullptr);
    // Anything reported during the load is dropped, so the single value below must come from the
    // new castle, relayed exactly once. The root is fetched again because the load replaced the
    // castle.
    health.clear();
    root = levels->targetObject;
    root->onHealthChanged(0.25f);
    EXPECT_EQ(health, std::vector<float>{0.25f});
}

// Both names must be found before anything is unloaded. Each miss below pairs one unknown name
// with a valid one, and Castle7 has to survive both.
TEST_F(LevelManagerTest, DeveloperLoadByNameFindsPathEndingsAndReportsMisses) {
    Start();
    Engine::LogCapture log;
    levels->LoadLevel("castle7", "enviro2");
    EXPECT_EQ(Castle(), "Castle7");
    EXPECT_EQ(Enviro(), "Enviro2");
    Engine::GameObject* before = levels->currentBuilding();
    levels->LoadLevel("nowhere", "enviro2");
    EXPECT_TRUE(log.Contains("Could Not Find Castle nowhere"));
    levels->LoadLevel("castle1", "nowhere");
    EXPECT_TRUE(log.Contains("Could Not Find Enviroment nowhere"));
    EXPECT_EQ(levels->currentBuilding(), before);
}

TEST_F(LevelManagerTest, LoadCurrentLevelOnlyLoadsWhenTheSavedLevelDiffers) {
    Start(2);
    int loads = 0;
    // Subscribed after Start, so the load of level 2 on the first frame is not counted.
    auto sub = levels->OnLevelLoaded.Subscribe([&](int) { ++loads; });
    levels->LoadCurrentLevel();
    EXPECT_EQ(loads, 0);
    game.Save().SetCurrentLevel(3);
    levels->LoadCurrentLevel();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(levels->loadedLevel, 3);
}

// No tick runs here, so no level is loaded; the material is worked out from the level number
// passed in. With three materials, level 4 gives (4 - 1) mod 3 = 0, the first again.
TEST(LevelContentTest, BricksMaterialCyclesAndBossLevelsUseTheBossMaterial) {
    GameTestWorld game;
    auto a = std::make_shared<Engine::Material>(nullptr, "A"), b = std::make_shared<Engine::Material>(nullptr, "B"),
         c = std::make_shared<Engine::Material>(nullptr, "C"), bossMat = std::make_shared<Engine::Material>(nullptr, "Boss");
    game.config->castleMaterialsConfig = std::make_shared<CastleMaterialsConfig>();
    game.config->castleMaterialsConfig->materials = {a, b, c};
    LevelManager& levels = game.AddLevelManager();
    EXPECT_EQ(levels.GetBricksMaterial(1), a);
    EXPECT_EQ(levels.GetBricksMaterial(3), c);
    EXPECT_EQ(levels.GetBricksMaterial(4), a);
    game.config->bossConfig = std::make_shared<BossConfig>();
    game.config->bossConfig->levelsInterval = 5;
    EXPECT_EQ(levels.GetBricksMaterial(5), b);  // no boss material: the level number itself
    game.config->bossConfig->material = bossMat;
    EXPECT_EQ(levels.GetBricksMaterial(5), bossMat);
    EXPECT_EQ(levels.GetBricksMaterial(6), b);  // ordinary levels skip the boss slots: 6 - 6 div 5 = 5
}

// The biome is ((level - 1) div 10) mod 3: level 31 gives 3 mod 3 = 0 and level 60 gives 5 mod 3 =
// 2. The cases sit on both sides of the borders, where an off-by-one would show.
TEST(LevelContentTest, BiomesCycleWithTheLevels) {
    GameTestWorld game;
    game.config->biomeConfig = std::make_shared<BiomeConfig>();
    game.config->biomeConfig->castlesPerBiome = 10;
    game.config->biomeConfig->biomes.resize(3);
    LevelManager& levels = game.AddLevelManager();
    for (auto [level, biome] : std::vector<std::pair<int, int>>{{1, 0}, {10, 0}, {11, 1}, {30, 2}, {31, 0}, {60, 2}}) {
        // The biome follows the loaded level, so setting that field is enough and no castle has to
        // be built.
        levels.loadedLevel = level;
        EXPECT_EQ(levels.GetBiomeId(), biome) << "level " << level;
    }
}

}  // namespace
