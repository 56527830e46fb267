// The level map of the real game drawn offscreen through its window: at the first level, just before a boss
// with two wins to show, and on entering the second kingdom; the PNGs are kept. Each map picture must show
// the diorama (sea, land, castles, the pointer, the castles' level numbers), never a blank or one-colour
// texture.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameScreens.h"
#include "engine/core/World.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "progression/SaveKeys.h"
#include "progression/map/LevelMapBehaviour.h"
#include "progression/map/LevelMapBiome.h"
#include "progression/map/LevelMapViews.h"
#include "ui/Window.h"

namespace {

using namespace Corvane;

struct MapPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows bottom-up
    int Count(bool (*match)(const uint8_t*)) const {
        int n = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) n += match(&rgba[i]) ? 1 : 0;
        return n;
    }
};

/// Runs the game at `level` (with `passed` wins and `biomeUnlocked` waiting for the map), opens the map
/// window, lets its animation finish and writes the screen to `png`.
MapPicture OpenMapAt(int level, int passed, bool biomeUnlocked, const std::filesystem::path& png) {
    const auto runner = GameScreens::StartAtMenu("bb-level-map-" + std::to_string(level), [&](Common::PersistentStorage& save) {
        save.SetInt(SaveKeys::CurrentLevel, level);
        save.SetBool(SaveKeys::LevelMapOpened, true);
        save.SetInt(LevelMapBehaviour::kLevelsPassedKey, passed);
        save.SetBool(LevelMapBehaviour::kBiomeUnlockedKey, biomeUnlocked);
    });
    Engine::World& world = runner->GetWorld();

    MapPicture picture;
    auto* window = world.FindObjectOfType<LevelMapWindow>(true);
    auto* map = world.FindObjectOfType<LevelMapBehaviour>(true);
    EXPECT_NE(window, nullptr);
    EXPECT_NE(map, nullptr);
    if (!window || !map) return picture;
    EXPECT_EQ(map->LevelsPassedWithoutMap(), passed);
    window->GetComponent<UI::Window>()->Open(false, 1.0f);
    for (int i = 0; i < 45; ++i) world.Tick(0.1f);  // every opening animation is over by 4 s
    EXPECT_TRUE(map->IsOpened);
    EXPECT_EQ(map->LevelsPassedWithoutMap(), 0);
    EXPECT_FALSE(map->IsBiomeUnlocked());

    Engine::RenderSystem* renderer = world.GetSystem<Engine::RenderSystem>();
    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    EXPECT_TRUE(Engine::WritePng(png.string(), w, h, renderer->ReadScreen(w, h)));
    EXPECT_NE(window->Texture(), nullptr);
    if (window->Texture()) {
        picture.width = window->Texture()->Width();
        picture.height = window->Texture()->Height();
        picture.rgba = window->Texture()->ReadPixels();
    }
    // Under the open window only the map camera draws; closing gives the play scene its camera back.
    EXPECT_EQ(renderer->Stats().cameras, 1);
    window->GetComponent<UI::Window>()->Close(false);
    GameScreens::Frames(world, 1);
    EXPECT_NE(Engine::Camera::Main(world), nullptr);
    EXPECT_EQ(renderer->Stats().cameras, 1);  // the play camera alone while the window fades
    return picture;
}

/// What every map picture shows: sea, several land and castle colours, the pointer; no blank texture.
void ExpectDiorama(const MapPicture& p, const std::string& name) {
    ASSERT_GT(p.width, 0) << name;
    ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.width) * p.height * 4) << name;
    const int total = p.width * p.height;
    std::set<int> colours;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        colours.insert((p.rgba[i] >> 4) << 8 | (p.rgba[i + 1] >> 4) << 4 | (p.rgba[i + 2] >> 4));
    EXPECT_GT(colours.size(), 16u) << name << ": the map looks flat";
    const int sea = p.Count([](const uint8_t* c) { return c[2] > c[0] + 30 && c[2] > 120; });
    const int pointer = p.Count([](const uint8_t* c) { return c[0] > 170 && c[1] < 110 && c[2] < 100; });
    const int clear = p.Count([](const uint8_t* c) { return c[0] == 140 && c[1] == 199 && c[2] == 237; });
    EXPECT_GT(sea, total / 50) << name << ": no sea";
    EXPECT_LT(sea, total * 9 / 10) << name << ": nothing but sea";
    EXPECT_GT(pointer, 20) << name << ": no pointer over the current castle";
    // The level number badges: cream discs (#ffeebd) with dark digits, a few castles' worth on screen.
    const int badges = p.Count([](const uint8_t* c) {
        return std::abs(c[0] - 255) < 6 && std::abs(c[1] - 238) < 6 && std::abs(c[2] - 189) < 6;
    });
    EXPECT_GT(badges, total / 200) << name << ": no level numbers beside the castles";
    EXPECT_LT(clear, total / 4) << name << ": the map does not fill its picture";
}

TEST(LevelMapImage, TheMapShowsTheWayThroughTheKingdoms) {
    const auto out = std::filesystem::temp_directory_path() / "bb-level-map";
    std::filesystem::create_directories(out);
    ExpectDiorama(OpenMapAt(1, 0, false, out / "map-level-1.png"), "level 1");
    ExpectDiorama(OpenMapAt(10, 2, false, out / "map-before-boss.png"), "before the boss");
    ExpectDiorama(OpenMapAt(11, 0, true, out / "map-second-kingdom.png"), "second kingdom");
}

}  // namespace
