// The authored castles: every one loads, is well formed, stands still when woken; broken files fail loudly.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "DestructionFixture.h"
#include "destruction/BarrelsSetup.h"
#include "destruction/CameraLookAt.h"
#include "destruction/ExplosiveBarrel.h"
#include "destruction/Knight.h"
#include "destruction/RagdollKnightsConfig.h"
#include "game/config/LevelConfigs.h"
#include "engine/data/LoadError.h"

namespace destruction_test {
namespace {

std::vector<std::string> CastleNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Paths::AssetsDir() / "castles"))
        if (entry.path().extension() == ".json" && entry.path().stem() != "bench_6000")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class CastleContentTest : public DestructionTest {};

TEST_F(CastleContentTest, EveryCastleLoadsWithItsRootMarkerAndPieces) {
    const std::vector<std::string> names = CastleNames();
    ASSERT_GE(names.size(), 22u);
    const int destructible = Engine::Layers::NameToLayer("Destructible");
    for (const std::string& name : names) {
        std::string error;
        Engine::GameObject* castle = Load("castles/" + name, &error);
        ASSERT_NE(castle, nullptr) << name << ": " << error;
        auto* root = castle->GetComponent<DestructibleObjectRoot>();
        ASSERT_NE(root, nullptr) << name;
        EXPECT_GE(root->minHealthTreshold, 0.25f) << name;
        EXPECT_LE(root->minHealthTreshold, 0.75f) << name;
        EXPECT_NE(castle->GetComponentInChildren<CameraLookAt>(true), nullptr) << name;
        const size_t count = root->elements.size();
        EXPECT_GE(count, 150u) << name;
        EXPECT_LE(count, name.rfind("boss", 0) == 0 ? 1700u : 1500u) << name;
        for (DestructibleObjectElement* e : root->elements) {
            ASSERT_EQ(e->GetGameObject().GetLayer(), destructible) << name;
            ASSERT_NE(e->GetGameObject().GetComponent<Engine::Rigidbody>(), nullptr) << name;
        }
        world.DestroyImmediate(*castle);
    }
}

// The level lists name castles that exist, at least forty ordinary ones, so that no castle of either list
// comes back within the first forty levels.
TEST_F(CastleContentTest, NoCastleComesBackWithinTheFirstFortyLevels) {
    const auto read = [](const char* name) {
        std::ifstream in(Engine::Paths::AssetsDir() / "configs" / name);
        return nlohmann::json::parse(in);
    };
    const nlohmann::json ordinary = read("LevelsConfig.json"), bosses = read("BossConfig.json");
    LevelsConfig levels;
    levels.castles.resize(ordinary["castles"].size());
    BossConfig boss;
    boss.castles.resize(bosses["castles"].size());
    boss.levelsInterval = bosses["levelsInterval"].get<int>();
    ASSERT_GE(levels.castles.size(), 40u);
    ASSERT_GT(boss.levelsInterval, 0);
    const std::vector<std::string> names = CastleNames();
    std::set<std::string> seen;
    for (int level = 1; level <= 40; ++level) {
        const bool isBoss = boss.IsBossLevel(level);
        const std::string path = isBoss ? bosses["castles"][boss.GetBuildingId(level)]["buildingPath"].get<std::string>()
                                        : ordinary["castles"][levels.GetBuildingId(level - level / boss.levelsInterval)]
                                                  ["buildingPath"].get<std::string>();
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), path.substr(path.rfind('/') + 1))) << path;
        EXPECT_TRUE(seen.insert(path).second) << path << " again at level " << level;
    }
}

// A woken castle must stand: its pieces meet face to face, so none may slide or topple far enough by itself
// to count as broken (half a unit). The solver lets tall walls settle and lean a little, which is allowed.
class CastleStabilityTest : public DestructionTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CastleStabilityTest, WokenCastleStandsStill) {
    // With their knights, and the king on boss castles.
    config->ragdollKnights = std::make_shared<RagdollKnightsConfig>();
    config->ragdollKnights->ragdollKnightsTemplate = Engine::Resources::Load<Engine::Template>("templates/knights/Knight");
    config->bossConfig = std::make_shared<BossConfig>();
    config->bossConfig->hasKingOnTheCastle = true;
    int deaths = 0;
    const Engine::Subscription died = Knight::KnightDied.Subscribe([&deaths](Knight*) { ++deaths; });
    Ground(200.0f);
    std::string error;
    Engine::GameObject* castle = Load("castles/" + GetParam(), &error);
    ASSERT_NE(castle, nullptr) << error;
    // Every barrel is shown, as if the level had chosen them all.
    std::vector<ExplosiveBarrel*> barrels;
    if (auto* setup = castle->GetComponent<BarrelsSetup>()) barrels = setup->allBarrels;
    for (ExplosiveBarrel* b : barrels) b->OnBarrelsInitialized(barrels);
    Frames(1);
    auto& root = *castle->GetComponent<DestructibleObjectRoot>();
    std::vector<glm::vec3> start;
    for (DestructibleObjectElement* e : root.elements) start.push_back(e->transformCached().GetPosition());
    std::vector<glm::vec3> barrelStart;
    for (ExplosiveBarrel* b : barrels) barrelStart.push_back(b->GetTransform().GetPosition());
    DestructibleObjectRoot::UnFreezeAll();
    Frames(100);  // two seconds
    for (size_t i = 0; i < barrels.size(); ++i) {
        EXPECT_FALSE(barrels[i]->HasExploded()) << barrels[i]->GetName();
        EXPECT_LT(glm::length(barrels[i]->GetTransform().GetPosition() - barrelStart[i]), 0.5f) << barrels[i]->GetName();
    }
    float worst = 0.0f;
    std::string worstPiece;
    for (size_t i = 0; i < start.size(); ++i) {
        const float d = glm::length(root.elements[i]->transformCached().GetPosition() - start[i]);
        if (d > worst) {
            worst = d;
            const glm::vec3 at = start[i];
            worstPiece = root.elements[i]->GetName() + " from (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                         ", " + std::to_string(at.z) + ")";
        }
    }
    EXPECT_LT(worst, 0.5f) << worstPiece;
    EXPECT_FLOAT_EQ(root.Health(), 1.0f);
    std::vector<Knight*> knights;
    castle->GetComponentsInChildren(knights);
    EXPECT_GE(knights.size(), GetParam().rfind("boss", 0) == 0 ? 3u : 2u);
    EXPECT_EQ(deaths, 0);  // every knight stands where it was put
}

INSTANTIATE_TEST_SUITE_P(Designs, CastleStabilityTest, ::testing::ValuesIn(CastleNames()),
                         [](const auto& info) { return info.param; });

// Broken castle files stop the load with an error that names the file and the field.
struct BrokenCase {
    const char* what;
    nlohmann::json edit;  // applied with merge_patch to a valid castle
    const char* field;    // JSON path expected in the error
    const char* message;
};

class BrokenCastleTest : public DestructionTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenCastleTest, LoadFailsNamingFileAndField) {
    const BrokenCase c = GetParam();
    std::ifstream in(Engine::Paths::AssetsDir() / "../tests/fixtures/destruction/tower.json");
    nlohmann::json castle = nlohmann::json::parse(in);
    if (c.edit.contains("rootComponents")) castle["components"] = c.edit["rootComponents"];
    if (c.edit.contains("child")) castle["children"][2] = c.edit["child"];
    // Written to the test's temporary folder; an absolute asset path is used as it stands.
    const std::string asset = (TempDir() / (std::string("broken_") + c.what)).string();
    std::ofstream(asset + ".json") << castle.dump();

    std::string error;
    Engine::GameObject* loaded = Load(asset, &error);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_NE(error.find(asset), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // Nothing of the failed castle is left in the world.
    EXPECT_TRUE(world.FindObjectsOfType<DestructibleObjectElement>(true).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCastleTest,
    ::testing::Values(
        BrokenCase{"missing_threshold", {{"rootComponents", {{{"type", "DestructibleObjectRoot"}}}}},
                   "/components/0", "missing required field 'minHealthTreshold'"},
        BrokenCase{"unknown_component",
                   {{"child", {{"name", "Odd"}, {"components", {{{"type", "Catapult"}}}}}}},
                   "/children/2/components/0", "unknown component type 'Catapult'"},
        BrokenCase{"broken_reference",
                   {{"child", {{"name", "Lost"}, {"template", "templates/pieces/Drawbridge"}}}},
                   "/children/2/template", "templates/pieces/Drawbridge"},
        BrokenCase{"bad_value",
                   {{"rootComponents", {{{"type", "DestructibleObjectRoot"}, {"minHealthTreshold", "high"}}}}},
                   "/components/0/minHealthTreshold", "expected"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace destruction_test
