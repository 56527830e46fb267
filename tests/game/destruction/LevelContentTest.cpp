// Castles and environments loaded the way levels load them (through the level manager), and the rules that
// read the loaded level: brick strength growing with the level, the water's camera depth.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "DestructionFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "environment/OmbrixWaterEnableCameraDepth.h"
#include "game/LevelManager.h"
#include "progression/SaveManager.h"
#include "shooting/CannonSetup.h"

namespace destruction_test {
namespace {

/// Adds the level manager (on an object that never starts, so nothing loads by itself) and the save manager.
class LevelContentTest : public DestructionTest {
protected:
    LevelContentTest() {
        Engine::GameObject& holder = world.CreateGameObject("Level");
        // Switched off before the component goes on, so the manager is never attached to an active
        // object.
        holder.SetActive(false);
        levels = &holder.AddComponent<LevelManager>();
        container.Bind<SaveManager>().AsSingle();
        // Bound as the instance made above, so whatever the container injects gets the same
        // manager that the tests drive through `levels`.
        container.Bind<LevelManager>().FromInstance(levels);
    }
    std::shared_ptr<Engine::Template> TemplateAt(const std::string& path) {
        return Engine::Resources::Load<Engine::Template>(path);
    }

    // Not owned here: the component belongs to the holder object in the world and lives only as
    // long as that object.
    LevelManager* levels = nullptr;
};

// The same manager takes all four environments in turn, so each pass after the first also loads
// over the level of the pass before.
TEST_F(LevelContentTest, EveryEnvironmentTakesACastleAtItsSpawnerAndOffersCannonPlacements) {
    Start();
    for (const char* env : {"island_meadow", "island_dunes", "highland_hill", "rocky_atoll"}) {
        SCOPED_TRACE(env);
        int loaded = 0;
        // The counter is new in each pass and declared before the subscription that writes to it,
        // so it also outlives it.
        auto sub = levels->OnLevelLoaded.Subscribe([&](int) { ++loaded; });
        auto enviro = TemplateAt(std::string("environments/") + env);
        auto castle = TemplateAt("castles/watchtower");
        ASSERT_TRUE(enviro && castle);
        levels->LoadLevel(*enviro, *castle);
        // No frame has run since the call, so the load has to finish and raise its event inside
        // LoadLevel.
        ASSERT_EQ(loaded, 1);
        Engine::GameObject* spawner = levels->currentEnviroment()->Find("CastleSpawner");
        ASSERT_NE(spawner, nullptr);
        // The spawner only marks a place: it has to be off, while its transform still gives the
        // castle's position.
        EXPECT_FALSE(spawner->ActiveSelf());
        ASSERT_NE(levels->targetObject, nullptr);
        EXPECT_EQ(levels->targetObject->GetTransform().GetPosition(), spawner->GetTransform().GetPosition());
        ASSERT_NE(levels->currentCannon, nullptr);
        // Every placement looks at the castle from the open sea side, 30 to 45 units away.
        std::vector<CannonSetup*> placements;
        levels->currentEnviroment()->GetComponentsInChildren(placements, true);
        EXPECT_GE(placements.size(), 3u);
        for (CannonSetup* p : placements) {
            // Measured between origins in all three axes, so height counts: a placement 24 units
            // across and 18 up is at exactly 30 and fails the strict lower bound.
            const float d = glm::distance(p->GetTransform().GetPosition(), spawner->GetTransform().GetPosition());
            EXPECT_GT(d, 30.0f);
            EXPECT_LT(d, 45.0f);
        }
        // The water level is one static value, not one per environment, so the new environment
        // gets two frames to run before it is read.
        Frames(2);
        EXPECT_GT(Corvane::WaterLevel::waterLevel, -1.0f);  // the environment's sea
        EXPECT_LT(Corvane::WaterLevel::waterLevel, 1.0f);
        // The castle stands on ground: its lowest pieces are grounded by their first probe.
        int grounded = 0;
        // A bool adds as 0 or 1, so this counts the grounded pieces; one is enough, which keeps
        // the check independent of the castle's shape.
        for (DestructibleObjectElement* e : levels->targetObject->elements) grounded += e->IsGrounded;
        EXPECT_GT(grounded, 0);
    }
}

TEST_F(LevelContentTest, BrokenCastleStopsTheLoadNamingFileAndFieldAndLeavesNoCastle) {
    Start();
    std::ifstream in(Engine::Paths::AssetsDir() / "castles/watchtower.json");
    nlohmann::json castle = nlohmann::json::parse(in);
    // Only this field of the real castle is spoiled, with text in place of its value. The same
    // place is written as /children/5/components/0/propertyFloats in the checks below, so the
    // indices must change together.
    castle["children"][5]["components"][0]["propertyFloats"] = "three";
    const std::string path = (TempDir() / "broken_watchtower").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded. The extension is added only here, because templates are named
    // without it.
    std::ofstream(path + ".json") << castle.dump();

    int loaded = 0;
    std::vector<std::string> failures;
    auto sub = levels->OnLevelLoaded.Subscribe([&](int) { ++loaded; });
    auto failed = levels->OnLevelLoadFailed.Subscribe([&](const std::string& e) { failures.push_back(e); });
    Engine::LogCapture log;
    // The environment is a good one, so the failure can come only from the castle, at a point
    // where there is already something to take down again.
    levels->LoadLevel(*TemplateAt("environments/island_meadow"), *TemplateAt(path));
    EXPECT_TRUE(log.Contains(path)) << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_TRUE(log.Contains("/children/5/components/0/propertyFloats"));
    EXPECT_EQ(loaded, 0);
    ASSERT_EQ(failures.size(), 1u) << "the game is told, so it can go back to the menu";
    EXPECT_NE(failures[0].find("/children/5/components/0/propertyFloats"), std::string::npos) << failures[0];
    EXPECT_EQ(levels->currentBuilding(), nullptr);
    EXPECT_EQ(levels->currentEnviroment(), nullptr) << "no half level: the environment goes too";
    EXPECT_TRUE(world.FindObjectsOfType<DestructibleObjectElement>(true).empty());
    Frames(2);  // nothing half-built is left to run
}

// The cases follow 1 + 0.1 * (level - 1): level 1 gives 1.0, level 6 gives 1.5 and level 11 gives
// 2.0.
struct LevelCase {
    int level;
    float multiplier;
};

class BrickStrengthTest : public LevelContentTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(BrickStrengthTest, ThresholdsGrowWithTheLevel) {
    config->incrementalConfig = std::make_shared<IncrementalConfig>();  // 0.1 per level
    Start();
    // Set directly, without loading a level, and before the brick is made, so the brick finds the
    // level in place whenever it first asks for it.
    levels->loadedLevel = GetParam().level;
    DestructibleObjectElement& brick = Piece({0, 0.25f, 0});
    Frames(1);
    const float m = GetParam().multiplier;
    EXPECT_FLOAT_EQ(brick.LevelMultiplier(), m);
    // At level 6 (multiplier 1.5) the three calls pass 2.99, 3.0 and 7.5: the first leaves the
    // brick whole, the second breaks it and the third hides it. Breaking and hiding are separate
    // stages, so a broken brick must still be active.
    brick.SetDamage(2.0f * m - 0.01f);
    EXPECT_FALSE(brick.isBroken);
    brick.SetDamage(2.0f * m);
    EXPECT_TRUE(brick.isBroken);
    EXPECT_TRUE(brick.GetGameObject().ActiveSelf());
    brick.SetDamage(5.0f * m);
    EXPECT_FALSE(brick.GetGameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, BrickStrengthTest,
                         ::testing::Values(LevelCase{1, 1.0f}, LevelCase{11, 2.0f}, LevelCase{6, 1.5f}));

struct DepthCase {
    bool reskinned;
    int before;
    int after;
};

class WaterDepthTest : public LevelContentTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(WaterDepthTest, MainCameraDepthFollowsTheVisualSet) {
    const DepthCase c = GetParam();
    config->levelsConfig = std::make_shared<LevelsConfig>();
    config->levelsConfig->isVisualResskined = c.reskinned;
    Engine::GameObject& cam = world.CreateGameObject("Main Camera");
    cam.SetTag("MainCamera");
    auto& camera = cam.AddComponent<Engine::Camera>();
    camera.depthTextureMode = c.before;
    Start();
    Engine::GameObject& water = world.BeginBuilding("Water", nullptr);
    water.AddComponent<OmbrixWaterEnableCameraDepth>();
    world.FinishBuilding(water, nullptr);
    // Injected by hand because the object is built here and not by the container; this has to come
    // before the event, so that the component has its dependencies when the level is announced.
    container.InjectGameObject(water);
    // Raises the event alone, with no level loaded behind it; the camera must have its new mode by
    // the time the call returns.
    levels->OnLevelLoaded(3);
    EXPECT_EQ(camera.depthTextureMode, c.after);
}

// The reskinned set turns None into Depth and the other set turns Depth back into None.
// DepthNormals stays as it is under both, so a mode beyond plain depth is not overwritten.
INSTANTIATE_TEST_SUITE_P(
    Modes, WaterDepthTest,
    ::testing::Values(DepthCase{true, Engine::kDepthTextureNone, Engine::kDepthTextureDepth},
                      DepthCase{true, Engine::kDepthTextureDepthNormals, Engine::kDepthTextureDepthNormals},
                      DepthCase{false, Engine::kDepthTextureDepth, Engine::kDepthTextureNone},
                      DepthCase{false, Engine::kDepthTextureDepthNormals, Engine::kDepthTextureDepthNormals},
                      DepthCase{false, Engine::kDepthTextureNone, Engine::kDepthTextureNone}));

}  // namespace
}  // namespace destruction_test
