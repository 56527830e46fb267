// Helpers of the tests that draw the real game's screens offscreen: the game started on a save, frames,
// screenshots, model textures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "common/storage/PersistentStorage.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace GameScreens {

/// Runs `n` frames of 1/60 s.
inline void Frames(Engine::World& world, int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0f / 60.0f);
}

/// The real game drawn offscreen on a fresh data folder `name` (under the temp folder) whose save `fill`
/// wrote, run until it shows its menu (and half a second more).
inline std::unique_ptr<Corvane::GameRunner> StartAtMenu(const std::string& name,
                                                        const std::function<void(Corvane::Common::PersistentStorage&)>& fill) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Paths::SetDataDir(dir);
    {
        Corvane::Common::PersistentStorage save;
        fill(save);
        save.Save();
    }
    Corvane::CommandLine cl;
    cl.screenshot = (dir / "unused.png").string();  // offscreen rendering
    auto runner = std::make_unique<Corvane::GameRunner>(cl);
    EXPECT_TRUE(runner->Start()) << runner->Error();
    Engine::World& world = runner->GetWorld();
    for (int i = 0; i < 600 && runner->CurrentGameState() != Corvane::GameState::Menu; ++i) Frames(world, 1);
    Frames(world, 30);
    EXPECT_EQ(runner->CurrentGameState(), Corvane::GameState::Menu);
    return runner;
}

/// Writes the screen as it is drawn now to `path`.
inline void WriteScreen(Engine::World& world, const std::filesystem::path& path) {
    Engine::RenderSystem* renderer = world.GetSystem<Engine::RenderSystem>();
    ASSERT_NE(renderer, nullptr);
    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    ASSERT_TRUE(Engine::WritePng(path.string(), w, h, renderer->ReadScreen(w, h)));
}

/// Share of a model texture's texels the model drew (the rigs clear to transparent).
inline double DrawnShare(Engine::RenderTexture& texture) {
    const std::vector<uint8_t> texels = texture.ReadPixels();
    size_t drawn = 0;
    for (size_t i = 3; i < texels.size(); i += 4) drawn += texels[i] > 0 ? 1 : 0;
    return texels.empty() ? 0.0 : static_cast<double>(drawn) / static_cast<double>(texels.size() / 4);
}

}  // namespace GameScreens
