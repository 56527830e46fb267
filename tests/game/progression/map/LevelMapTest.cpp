// The level map: which castle is current, ruins, crowns and clouds for a loaded level, the progress played on
// the next opening (across a boss level and a kingdom boundary), the light switch, and the progress not yet
// shown surviving a restart; dragging the open map within the castles' bounds.
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/Screen.h"
#include "game/progression/map/MapFixture.h"

namespace {

using namespace MapTesting;

bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; }

TEST(LevelMapTest, LoadedLevelGivesCurrentCastleRuinsCrownsAndClouds) {
    struct Case {
        int level;
        int biome, castle, firstLabel;
        const char* states[3];  // per kingdom, 'I' intact, 'R' ruins
        bool clouds[3];
    } cases[] = {
        {1, 0, 0, 1, {"IIIII", "IIIII", "IIIII"}, {false, true, true}},
        {7, 1, 1, 1, {"RRRRR", "RIIII", "IIIII"}, {false, false, true}},
        {15, 2, 4, 1, {"RRRRR", "RRRRR", "RRRRI"}, {false, false, false}},
        {16, 0, 0, 16, {"IIIII", "IIIII", "IIIII"}, {false, true, true}},  // the map starts over, relabelled
        {30, 2, 4, 16, {"RRRRR", "RRRRR", "RRRRI"}, {false, false, false}},
    };
    for (const Case& c : cases) {
        MapWorld w;
        w.Boot(c.level);
        EXPECT_EQ(w.map->CurrentBiome(), c.biome) << c.level;
        EXPECT_EQ(w.map->CastleInBiome(), c.castle) << c.level;
        EXPECT_EQ(w.Castle(0, 0).Level(), c.firstLabel) << c.level;
        EXPECT_EQ(w.Castle(2, 4).Level(), c.firstLabel + 14) << c.level;
        EXPECT_EQ(w.Castle(2, 4).number->text, std::to_string(c.firstLabel + 14)) << c.level;
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(w.States(b), c.states[b]) << "level " << c.level << " kingdom " << b;
            EXPECT_EQ(w.Biome(b).CloudsShown(), c.clouds[b]) << "level " << c.level << " kingdom " << b;
        }
        // Boss castles (every fifth level) wear the crown, the others not.
        for (int b = 0; b < 3; ++b)
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(w.Castle(b, k).IsCrowned(), w.Castle(b, k).Level() % 5 == 0) << w.Castle(b, k).Level();
        EXPECT_FALSE(w.map->cam->GetGameObject().ActiveSelf());  // drawn only while open
    }
}

TEST(LevelMapTest, WinsBeforeOpeningBlowUpInTurnAndTheCameraTravelsToTheCurrentCastle) {
    MapWorld w;
    w.Boot(7);
    w.Win(7);
    w.Win(8);
    w.Win(9);  // level 10 (a boss) is current: castle 4 of kingdom 1
    EXPECT_EQ(w.map->LevelsPassedWithoutMap(), 3);
    EXPECT_EQ(w.States(1), "RIIII");  // nothing shown before the map opens
    int opened = 0;
    auto sub = w.controller->Opened.Subscribe([&] { ++opened; });
    w.map->Open();
    EXPECT_EQ(w.map->CastleInBiome(), 4);
    EXPECT_TRUE(Near(w.CameraPosition(), w.map->SetBiomeCameraPos(1)));
    EXPECT_TRUE(w.map->cam->GetGameObject().ActiveSelf());
    w.Run(1.05f);
    EXPECT_EQ(w.States(1), "RRRII");  // castles 1 and 2 after 1 s
    w.Run(1.65f);                      // 2.7 s
    EXPECT_EQ(w.States(1), "RRRRI");  // the most recent one 1.5 s later
    EXPECT_TRUE(Near(w.CameraPosition(), w.map->GetCastleCameraPos(3)));
    EXPECT_FALSE(w.map->IsOpened);
    w.Run(1.25f);  // 3.95 s: the last leg started at 2.9 s and took 1 s
    EXPECT_TRUE(Near(w.CameraPosition(), w.map->GetCurrentCastleCamPos()));
    EXPECT_TRUE(w.map->IsOpened);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w.map->LevelsPassedWithoutMap(), 0);
    w.map->Close();
    EXPECT_FALSE(w.map->cam->GetGameObject().ActiveSelf());
    EXPECT_FALSE(w.map->IsOpened);
}

TEST(LevelMapTest, WinningAKingdomsLastLevelUnlocksTheNextKingdomOnTheNextOpening) {
    MapWorld w;
    w.Boot(9);
    int biomeUnlocked = 0, mapUnlocked = 0;
    auto a = w.controller->BiomeUnlocked.Subscribe([&] { ++biomeUnlocked; });
    auto b = w.controller->MapUnlocked.Subscribe([&] { ++mapUnlocked; });
    w.Win(9);
    w.Win(10);  // the boss at the end of kingdom 1
    EXPECT_EQ(biomeUnlocked, 1);
    EXPECT_EQ(mapUnlocked, 0);
    EXPECT_TRUE(w.map->IsBiomeUnlocked());
    EXPECT_EQ(w.map->LevelsPassedWithoutMap(), 0);
    EXPECT_EQ(w.States(1), "RRRRR");
    EXPECT_TRUE(w.Biome(2).CloudsShown());

    w.map->Open();
    EXPECT_EQ(w.map->CurrentBiome(), 2);
    EXPECT_EQ(w.map->CastleInBiome(), 0);
    EXPECT_TRUE(Near(w.CameraPosition(), w.map->SetBiomeCameraPos(1)));  // starts over the completed kingdom
    w.Run(2.3f);
    EXPECT_TRUE(w.Biome(2).CloudsShown());  // fading from 2 s
    w.Run(0.35f);                           // 2.65 s
    EXPECT_FALSE(w.Biome(2).CloudsShown());
    EXPECT_FALSE(w.map->IsOpened);
    w.Run(0.1f);  // 2.75 s: arrived
    EXPECT_TRUE(w.map->IsOpened);
    EXPECT_TRUE(Near(w.CameraPosition(), w.map->GetCurrentCastleCamPos()));
    EXPECT_FALSE(w.map->IsBiomeUnlocked());
    EXPECT_EQ(w.States(2), "IIIII");
}

TEST(LevelMapTest, FifthLevelUnlocksTheMapAndOpeningRemembersIt) {
    MapWorld w;
    w.castlesPerBiome = 10;  // level 5 inside a kingdom
    w.Boot(4);
    int unlocked = 0;
    auto sub = w.controller->MapUnlocked.Subscribe([&] { ++unlocked; });
    w.Win(4);
    EXPECT_EQ(unlocked, 0);
    w.Win(5);
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(w.economy->game.Save().LevelMapOpened());
    w.Game().OnLevelEnded(6, 10, false);  // a lost level counts for nothing
    EXPECT_EQ(w.map->LevelsPassedWithoutMap(), 2);
    w.map->Open();
    EXPECT_TRUE(w.economy->game.Save().LevelMapOpened());
}

TEST(LevelMapTest, MapLightReplacesThePlayLightWhileTheMapIsOpen) {
    MapWorld w;
    w.Boot(3);
    EXPECT_EQ(w.lights->MapLight, w.map->mapLight);
    EXPECT_TRUE(w.playLight->GetGameObject().ActiveSelf());
    EXPECT_FALSE(w.map->mapLight->GetGameObject().ActiveSelf());
    w.lights->EnableDefaultLight(false);
    EXPECT_FALSE(w.playLight->GetGameObject().ActiveSelf());
    EXPECT_TRUE(w.map->mapLight->GetGameObject().ActiveSelf());
    w.lights->EnableDefaultLight(true);
    EXPECT_TRUE(w.playLight->GetGameObject().ActiveSelf());
    EXPECT_FALSE(w.map->mapLight->GetGameObject().ActiveSelf());
}

TEST(LevelMapTest, ProgressNotYetShownSurvivesARestart) {
    // Two levels won, then the game is closed before the map was opened.
    auto first = std::make_unique<MapWorld>();
    first->Boot(7);
    first->Win(7);
    first->Win(8);
    auto restarted = MapWorld::Restart(std::move(first), 9);
    MapWorld& second = *restarted;
    EXPECT_EQ(second.map->LevelsPassedWithoutMap(), 2);
    EXPECT_EQ(second.States(1), "RIIII");  // levels 7 and 8 still stand, waiting for their blow-up
    second.map->Open();
    second.Run(3.0f);
    EXPECT_EQ(second.States(1), "RRRII");
    EXPECT_EQ(second.map->LevelsPassedWithoutMap(), 0);
}

TEST(LevelMapTest, CompletedKingdomSurvivesARestartUntilTheMapShowsIt) {
    auto first = std::make_unique<MapWorld>();
    first->Boot(10);
    first->Win(10);
    auto restarted = MapWorld::Restart(std::move(first), 11);
    MapWorld& second = *restarted;
    EXPECT_TRUE(second.map->IsBiomeUnlocked());
    EXPECT_TRUE(second.Biome(2).CloudsShown());
    second.map->Open();
    second.Run(3.0f);
    EXPECT_FALSE(second.Biome(2).CloudsShown());
    EXPECT_FALSE(second.map->IsBiomeUnlocked());
    EXPECT_FALSE(second.Storage().GetBool(LevelMapBehaviour::kBiomeUnlockedKey, true));
}

}  // namespace

TEST(LevelMapTest, DraggingMovesTheMapCameraWithinTheCastlesAndItGlidesBackAfterThreeSeconds) {
    MapWorld w;
    Engine::Input::Reset();
    w.World().AddSystem<Engine::InputSystem>();
    w.Boot(3);
    w.map->Open();
    w.Run(1.5f);
    ASSERT_TRUE(w.map->IsOpened);
    const glm::vec3 home = w.map->GetCurrentCastleCamPos();
    const float width = static_cast<float>(Engine::Screen::Width()), height = static_cast<float>(Engine::Screen::Height());
    // One finger from one screen fraction to another over a few frames.
    auto drag = [&](glm::vec2 from, glm::vec2 to) {
        Engine::Input::PointerDown(0, from * glm::vec2(width, height));
        w.Run(1.0f / 60.0f);
        for (int i = 1; i <= 4; ++i) {
            Engine::Input::PointerMove(0, glm::mix(from, to, i / 4.0f) * glm::vec2(width, height));
            w.Run(1.0f / 60.0f);
        }
        Engine::Input::PointerUp(0, to * glm::vec2(width, height));
        w.Run(1.0f / 60.0f);
    };
    // A tenth of the screen up moves the camera a tenth of dragSpeed along x; height and z stay.
    const float speed = w.map->cam->GetComponent<CameraDragger>()->dragSpeed;
    drag({0.5f, 0.4f}, {0.5f, 0.5f});
    EXPECT_NEAR(w.CameraPosition().x, home.x + 0.1f * speed, 1e-3f);
    EXPECT_NEAR(w.CameraPosition().y, home.y, 1e-4f);
    EXPECT_NEAR(w.CameraPosition().z, home.z, 1e-4f);
    // Far past the last castle and across the screen both ways: the camera stops at the bounds.
    for (int i = 0; i < 6; ++i) drag({0.5f, 0.0f}, {0.5f, 1.0f});
    EXPECT_NEAR(w.CameraPosition().x, w.map->MaxBounds.x, 1e-4f);
    drag({0.0f, 0.5f}, {1.0f, 0.5f});
    EXPECT_NEAR(w.CameraPosition().z, w.map->MinBounds.y, 1e-4f);
    drag({1.0f, 0.5f}, {0.0f, 0.5f});
    drag({1.0f, 0.5f}, {0.0f, 0.5f});
    EXPECT_NEAR(w.CameraPosition().z, w.map->MaxBounds.y, 1e-4f);
    for (int i = 0; i < 8; ++i) drag({0.5f, 1.0f}, {0.5f, 0.0f});
    EXPECT_NEAR(w.CameraPosition().x, w.map->MinBounds.x, 1e-4f);
    EXPECT_NEAR(w.CameraPosition().y, home.y, 1e-4f);
    // Untouched for under three seconds it stays; then it is back home within the 0.2 s glide.
    const glm::vec3 dropped = w.CameraPosition();
    w.Run(2.8f);
    EXPECT_TRUE(Near(w.CameraPosition(), dropped));
    w.Run(0.5f);
    EXPECT_TRUE(Near(w.CameraPosition(), home));
    Engine::Input::Reset();
}
