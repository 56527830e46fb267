// The sea: the shared water height and the wave clock of the ocean materials.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "environment/WaterLevel.h"
#include "environment/WaterManager.h"

namespace {

using Corvane::WaterLevel;
using Corvane::Seafoam::WaterManager;

// Checks the values that the sea publishes in static members of WaterLevel and WaterManager, and
// the clock that WaterManager writes into its ocean materials. The static values outlive the world
// of a test, so each test sets them or has them overwritten before relying on them. Components are
// added between BeginBuilding and FinishBuilding, so that the position and the material list are
// there when they publish.
std::shared_ptr<Engine::Material> Ocean(glm::vec4 speed) {
    auto m = std::make_shared<Engine::Material>(nullptr, "Ocean");
    m->SetVector("_wavesSpeed", speed);
    m->SetVector("_wavesStrength", {0.1f, 0.2f, 0.3f, 0.4f});
    m->SetVector("_wavesLength", {5, 6, 7, 8});
    m->SetFloat("_yScale", 1.5f);
    return m;
}

TEST(WaterLevelTest, LastCreatedSurfaceWinsAndAnEnvironmentWithoutOneKeepsIt) {
    Engine::World world;
    WaterLevel::waterLevel = 0.0f;
    world.CreateGameObject("no water here");
    EXPECT_FLOAT_EQ(WaterLevel::waterLevel, 0.0f);

    Engine::GameObject& sea = world.BeginBuilding("WaterLevel", nullptr);
    // Three different coordinates, so that taking x or z for the height could not give -0.75.
    sea.GetTransform().SetPosition({3, -0.75f, 9});
    sea.AddComponent<WaterLevel>();
    world.FinishBuilding(sea);
    EXPECT_FLOAT_EQ(WaterLevel::waterLevel, -0.75f);

    world.DestroyImmediate(sea);  // never reset
    EXPECT_FLOAT_EQ(WaterLevel::waterLevel, -0.75f);
    Engine::GameObject& higher = world.BeginBuilding("WaterLevel", nullptr);
    higher.GetTransform().SetPosition({0, 0.5f, 0});
    higher.AddComponent<WaterLevel>();
    world.FinishBuilding(higher);
    EXPECT_FLOAT_EQ(WaterLevel::waterLevel, 0.5f);
}

TEST(WaterManagerTest, WaveClockDrivesEveryOceanMaterialAndRestsThemWhenDestroyed) {
    Engine::World world;
    auto first = Ocean({1, 2, 3, 4});
    auto second = Ocean({9, 9, 9, 9});
    Engine::GameObject& go = world.BeginBuilding("Sea", nullptr);
    go.AddComponent<WaterManager>()._oceanMaterials = {first, second};
    world.FinishBuilding(go);
    EXPECT_EQ(WaterManager::wavesSpeed, glm::vec4(1, 2, 3, 4));  // from the first material only
    EXPECT_EQ(WaterManager::wavesLength, glm::vec4(5, 6, 7, 8));
    EXPECT_FLOAT_EQ(WaterManager::wavesYScale, 1.5f);

    // 2000 frames of 0.02 s make 40 s, and the clock is expected at 2, so it runs at one twentieth
    // of game time. The tolerance allows for rounding over that many small steps.
    world.Run(40 * 50, 0.02f);  // 40 s of game time
    EXPECT_NEAR(first->GetFloat("_UTime"), 2.0f, 1e-3f);
    EXPECT_NEAR(second->GetFloat("_UTime"), 2.0f, 1e-3f);
    EXPECT_NEAR(WaterManager::WaterTime(), 2.0f, 1e-3f);

    world.DestroyImmediate(go);
    EXPECT_FLOAT_EQ(first->GetFloat("_UTime"), 0.0f);
    EXPECT_FLOAT_EQ(second->GetFloat("_UTime"), 0.0f);
}

TEST(WaterManagerTest, WithoutOceanMaterialsNothingIsPublished) {
    Engine::World world;
    // An earlier test may have left wave values here, and the checks below need to see that zeros
    // stay zeros.
    WaterManager::wavesSpeed = WaterManager::wavesStrength = WaterManager::wavesLength = glm::vec4(0.0f);
    WaterManager::wavesYScale = 0.0f;
    Engine::GameObject& go = world.BeginBuilding("Sea", nullptr);
    go.AddComponent<WaterManager>();
    world.FinishBuilding(go);
    world.Run(10, 0.02f);
    EXPECT_EQ(WaterManager::wavesSpeed, glm::vec4(0.0f));
    EXPECT_EQ(WaterManager::wavesStrength, glm::vec4(0.0f));
    EXPECT_FLOAT_EQ(WaterManager::wavesYScale, 0.0f);
}

}  // namespace
