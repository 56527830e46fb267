// A/B selection: the "default" pick, physics settings, forced configurations, cohorts; the run-time switches.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/game/GameTestWorld.h"
#include "publisher/OmbrixSdk.h"

namespace {

using namespace Corvane;
using GameTesting::GameTestWorld;

/// The publisher SDK's cohort, as a test sets it.
struct FakeSdk : OmbrixSdk {
    std::string cohort;
    // Both injection hooks are empty because the fake needs nothing from the container that it is
    // bound into.
    void InjectFields(Engine::Injector&) override {}
    void Inject() override {}
    std::string GetPlayerCohort() override { return cohort; }
};

// The default of 50 steps a second gives a fixed time step of 1/50 = 0.02 s once the configuration
// is applied.
std::shared_ptr<GameConfig> NewConfig(int physicsFPS = 50) {
    auto c = std::make_shared<GameConfig>();
    c->physicsConfig = std::make_shared<PhysicsConfig>();
    c->physicsConfig->physicsFPS = physicsFPS;
    return c;
}

class OmbrixABTest : public ::testing::Test {
protected:
    GameTestWorld game;
    FakeSdk sdk;
    // The first call binds the SDK and starts the project container, which creates the non-lazy
    // services. Tests therefore change the configuration map before calling it. Later calls skip
    // the start and return the same manager.
    OmbrixABManager& Manager() {
        if (!game.project.IsStarted()) {
            game.project.Bind<OmbrixSdk>().FromInstance(&sdk);
            game.project.Start();
        }
        return *game.project.Resolve<OmbrixABManager>();
    }
};

// Each entry has its own physics rate, so the time step also tells which one was applied: 0.02 can
// only come from the entry with 50, at index 1.
TEST_F(OmbrixABTest, PicksTheFirstEntryNamedDefaultIgnoringCaseAndAppliesItsPhysics) {
    game.map.configs.clear();
    auto other = NewConfig(30), first = NewConfig(50), second = NewConfig(60);
    first->physicsConfig->defaultSolverIterations = 9;
    first->physicsConfig->defaultSolverVelocityIterations = 2;
    first->physicsConfig->sleepThreshold = 0.07f;
    game.map.configs = {{"frenzy", other}, {"Default", first}, {"DEFAULT", second}};
    OmbrixABManager& ab = Manager();
    // Nothing is picked when the manager is created; until the first request the name is empty and
    // the id is -1.
    EXPECT_EQ(ab.CurrentTestName(), "");
    EXPECT_EQ(ab.GetCurrentConfigId(), -1);
    EXPECT_EQ(ab.GetCurrentConfig(), first);
    // The recorded name is the one asked for, not the entry's own spelling "Default".
    EXPECT_EQ(ab.CurrentTestName(), "default");
    EXPECT_EQ(ab.GetCurrentConfigId(), 1);
    EXPECT_FLOAT_EQ(game.world.GetTime().fixedDeltaTime, 0.02f);
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(game.world);
    EXPECT_EQ(physics.GetSolverIterations(), 9);
    EXPECT_EQ(physics.GetSolverVelocityIterations(), 2);
    EXPECT_FLOAT_EQ(physics.GetSleepThreshold(), 0.07f);
    // The record stays current: a later pick request for the same name changes nothing.
    EXPECT_EQ(ab.GetCurrentConfig(), first);
    EXPECT_TRUE(ab.DoesTestExist("FRENZY"));
    EXPECT_FALSE(ab.DoesTestExist("incremental"));
}

// A failed pick is not remembered. Each request searches again and logs again, hence two errors
// for two calls.
TEST_F(OmbrixABTest, WithoutADefaultEntryEveryRequestFailsAndSaysSo) {
    game.map.configs = {{"frenzy", NewConfig()}};
    OmbrixABManager& ab = Manager();
    Engine::LogCapture log;
    EXPECT_EQ(ab.GetCurrentConfig(), nullptr);
    EXPECT_EQ(ab.GetCurrentConfig(), nullptr);
    int errors = 0;
    // The comparison yields 0 or 1, so the sum counts the lines that match in full.
    for (const std::string& line : log.Lines()) errors += line == "CONFIG default NOT FOUND";
    EXPECT_EQ(errors, 2);
    ab.PickConfig("frenzy");  // a pick by name still works
    // The named pick is now the current one, so this request returns it without looking for
    // "default".
    EXPECT_EQ(ab.GetCurrentConfig(), game.map.configs[0].config);
}

TEST_F(OmbrixABTest, ForcingWipesTheStoreKeepsOnlyTheNameAndQuitsButTheNextRunStillPlaysDefault) {
    game.map.configs.push_back({"frenzy", NewConfig()});
    OmbrixABManager& ab = Manager();
    Common::PersistentStorage& storage = *game.project.Resolve<Common::PersistentStorage>();
    // An unrelated value is written and saved first, so its absence afterwards shows that the
    // whole store was wiped.
    storage.SetInt("currentLevel", 12);
    storage.Save();
    ab.ForceConfig("frenzy");
    EXPECT_TRUE(game.world.QuitRequested());
    EXPECT_EQ(ab.GetForcedConfigName(), "frenzy");
    EXPECT_FALSE(storage.HasKey("currentLevel"));

    // The next launch reads the file: only the forced name is in it, and selection still picks default.
    GameTestWorld next;
    // The second world brings its own temporary folder, so the data folder is pointed back to the
    // first one. This must come before the project starts, because the storage is created there.
    Engine::Paths::SetDataDir(game.dir.Path());  // the same player data folder
    next.map.configs.push_back({"frenzy", NewConfig()});
    next.project.Start();
    OmbrixABManager& reloaded = *next.project.Resolve<OmbrixABManager>();
    Common::PersistentStorage& store = *next.project.Resolve<Common::PersistentStorage>();
    EXPECT_EQ(reloaded.GetForcedConfigName(), "frenzy");
    // The forced name survives the restart but does not steer the selection, so the world's own
    // "default" entry is returned.
    EXPECT_EQ(reloaded.GetCurrentConfig(), next.config);
    EXPECT_EQ(next.Save().CurrentLevel(), 1);  // the stored level 12 went with the wipe
    EXPECT_EQ(store.GetString(OmbrixABManager::ForcedConfigKey), "frenzy");
}

// The forced name is itself kept in the store, so wiping the store is enough to forget it.
TEST_F(OmbrixABTest, ClearingTheForcedConfigurationWipesTheStoreAndQuits) {
    OmbrixABManager& ab = Manager();
    ab.ForceConfig("frenzy");
    ab.ClearForcedConfig();
    EXPECT_FALSE(ab.GetForcedConfigName());
    EXPECT_TRUE(game.world.QuitRequested());
}

// The first request takes the cohort from the SDK and stores it. Later requests read the stored
// value, so a player stays in one group even if the SDK's answer changes.
TEST_F(OmbrixABTest, CohortIsStoredOnFirstUseAndChangedOnlyOnRequest) {
    sdk.cohort = "group-a";
    OmbrixABManager& ab = Manager();
    EXPECT_EQ(ab.GetCohort(), "group-a");
    sdk.cohort = "group-b";
    EXPECT_EQ(ab.GetCohort(), "group-a");  // the stored cohort wins
    // Asks the SDK again and overwrites the stored cohort, in the store as well as in the returned
    // value.
    ab.ChangeCohort();
    EXPECT_EQ(ab.GetCohort(), "group-b");
    EXPECT_EQ(game.project.Resolve<Common::PersistentStorage>()->GetString(OmbrixABManager::CohortKey), "group-b");
}

TEST_F(OmbrixABTest, LogsTheCurrentTestNameAtErrorLevel) {
    OmbrixABManager& ab = Manager();
    // A configuration has to be picked first, or there would be no name to log. The capture starts
    // after it, so the count covers the log call alone.
    ab.GetCurrentConfig();
    Engine::LogCapture log;
    ab.LogCurrentTestName();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("CURRENT AB TEST IS: default"));
}

// No container is involved; the switches reach the camera tagged "MainCamera" in the running
// world.
TEST(OmbrixMarketingConfigTest, SwitchesActOnTheMainCamera) {
    Engine::World world;
    Engine::GameObject& object = world.CreateGameObject("Main Camera");
    object.SetTag("MainCamera");
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    // The mask before any switch, kept to check that turning both switches off again restores
    // every bit.
    const uint32_t visible = camera.cullingMask.bits;
    OmbrixMarketingConfig marketing;

    marketing.SetEnviromentDisabled(true);
    EXPECT_FALSE(camera.cullingMask.Contains(Engine::Layers::NameToLayer("Objects")));
    EXPECT_FALSE(camera.cullingMask.Contains(Engine::Layers::NameToLayer("Ground")));
    // The two switches cover separate layers, so hiding the environment leaves the castle visible.
    EXPECT_TRUE(camera.cullingMask.Contains(Engine::Layers::NameToLayer("Destructible")));
    marketing.SetCastleDisabled(true);
    EXPECT_FALSE(camera.cullingMask.Contains(Engine::Layers::NameToLayer("Chest")));
    marketing.SetEnviromentDisabled(false);
    marketing.SetCastleDisabled(false);
    EXPECT_EQ(camera.cullingMask.bits, visible);

    marketing.SetSkyboxDisabled(true);
    EXPECT_EQ(camera.clearFlags, Engine::CameraClearFlags::SolidColor);
    marketing.SetSkyboxDisabled(false);
    EXPECT_EQ(camera.clearFlags, Engine::CameraClearFlags::Skybox);
    marketing.SetBackgroundColor({1, 0, 0, 1});
    EXPECT_EQ(marketing.BackgroundColor(), glm::vec4(1, 0, 0, 1));

    std::vector<glm::vec3> settings;
    // Each setter reports all three camera values, not just its own. The first stays 15
    // throughout, and the second report still carries the 6 set by the call before it.
    auto s1 = marketing.OnCameraSettingChanged.Subscribe([&](float d, float h, float s) { settings.push_back({d, h, s}); });
    bool hidden = false;
    auto s2 = marketing.OnCannonballsCounterStatusChanged.Subscribe([&](bool v) { hidden = v; });
    marketing.SetCameraHeightPosition(6.0f);
    marketing.SetCameraSidePosition(-1.0f);
    EXPECT_EQ(settings, (std::vector<glm::vec3>{{15, 6, 0}, {15, 6, -1}}));
    marketing.SetCannonballsCounterDisabled(true);
    EXPECT_TRUE(hidden);
}

}  // namespace

TEST_F(OmbrixABTest, ARunForcedFromTheCommandLinePlaysThatEntryAndStoresNothing) {
    auto frenzy = NewConfig(30);
    game.map.configs.push_back({"frenzy", frenzy});
    // The choice is static and is made before the manager exists. The name matches "frenzy"
    // whatever its case, but is then recorded as it was given.
    OmbrixABManager::ForceForRun("FRENZY");
    OmbrixABManager& ab = Manager();
    EXPECT_EQ(ab.GetCurrentConfig(), frenzy);
    EXPECT_EQ(ab.CurrentTestName(), "FRENZY");
    EXPECT_FLOAT_EQ(game.world.GetTime().fixedDeltaTime, 1.0f / 30.0f);
    EXPECT_FALSE(ab.GetForcedConfigName());  // for this run only: the store does not learn it
    // Static state outlives the fixture, so it is reset here; otherwise the next test in this
    // process would start with "FRENZY" forced.
    OmbrixABManager::ForceForRun("");
}

TEST_F(OmbrixABTest, AnUnknownRunConfigurationStopsTheCompositionNamingTheKnownEntries) {
    game.map.configs.push_back({"frenzy", NewConfig()});
    OmbrixABManager::ForceForRun("nosuch");
    // The error must come while the container starts, not at the first request for a
    // configuration. Its message lists the entries in map order, with the world's own "default"
    // ahead of the one added here.
    try {
        Manager();
        ADD_FAILURE() << "the composition started with an unknown configuration";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("'nosuch' (known: default, frenzy)"), std::string::npos) << e.what();
    }
    // Reached whether or not the exception came, since ADD_FAILURE records a failure without
    // leaving the test.
    OmbrixABManager::ForceForRun("");
}
