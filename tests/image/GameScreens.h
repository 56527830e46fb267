// Helpers of the tests that draw the real game's screens offscreen: frames, screenshots, model textures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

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
