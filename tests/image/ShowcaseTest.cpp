// The showcase scene renders offscreen at phone resolution and the screenshot is written and not blank.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Application.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace {

TEST(Showcase, ScreenshotIsWrittenAndShowsSkySeaAndCastle) {
    Engine::World world;
    Engine::AppOptions options;
    options.mode = Engine::AppMode::Offscreen;
    Engine::Application app(options);
    ASSERT_TRUE(app.Start(world)) << app.Error();
    std::string error;
    ASSERT_NE(Engine::SceneLoader::Load(world, "scenes/showcase", &error), nullptr) << error;

    const auto path = std::filesystem::temp_directory_path() / "bastion-showcase.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(app.Screenshot(path.string(), 3));
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 20000u);  // a flat image compresses to almost nothing

    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    const std::vector<uint8_t> px = app.Renderer()->ReadScreen(w, h);
    auto at = [&](int x, int y) { return glm::ivec3(px[(y * w + x) * 4], px[(y * w + x) * 4 + 1], px[(y * w + x) * 4 + 2]); };
    // Sky at the top: blue dominates.
    const glm::ivec3 sky = at(w / 2, h - 10);
    EXPECT_GT(sky.b, sky.r + 30);
    // Sea in the lower corners: blue-green, darker than the sky.
    const glm::ivec3 sea = at(10, h / 3);
    EXPECT_GT(sea.b, sea.r);
    // Many distinct colours: shading, textures and objects, not a cleared screen.
    std::set<int> colours;
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 7) {
            const glm::ivec3 c = at(x, y) / 8;
            colours.insert(c.r * 1024 + c.g * 32 + c.b);
        }
    EXPECT_GT(colours.size(), 150u);
    // Instancing keeps the castle's ~500 bricks in a handful of draws: far fewer draws than renderers.
    const Engine::RenderStats& stats = app.Renderer()->Stats();
    EXPECT_GT(stats.visibleRenderers, 500);
    EXPECT_LT(stats.drawCalls, stats.visibleRenderers / 4);
    RecordProperty("screenshot", path.string());
    RecordProperty("stats", app.Renderer()->Stats().ToString());
}

}  // namespace
