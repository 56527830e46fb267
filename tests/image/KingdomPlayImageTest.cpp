// One play screen per kingdom, drawn offscreen by the real game at the kingdom's first level; the PNGs are
// kept. The roofs of each castle must show their kingdom's roof colour (not the castle's own tint), and the
// four screens must differ in palette.
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "GameScreens.h"
#include "boot/ProjectContext.h"
#include "destruction/RoofTopBehaviour.h"
#include "destruction/RoofTopStyleConfig.h"
#include "engine/core/World.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SaveKeys.h"

namespace {

using namespace Corvane;

/// A colour with its brightness taken out: what stays of a hue under the kingdoms' different lights.
glm::vec3 Chroma(glm::vec3 rgb) { return rgb / std::max(rgb.r + rgb.g + rgb.b, 1e-3f); }

struct KingdomScreen {
    glm::vec3 meanColour{0.0f};           ///< of the whole screen
    std::vector<glm::vec3> roofPixels;    ///< the pixel under each visible roof's centre
    std::vector<glm::vec3> roofStyles;    ///< the roof colour of every kingdom, in order
};

KingdomScreen PlayScreenAt(int level, const std::filesystem::path& png) {
    const auto runner = GameScreens::StartAtMenu("bb-kingdom-" + std::to_string(level), [level](Common::PersistentStorage& save) {
        save.SetInt(SaveKeys::CurrentLevel, level);
    });
    Engine::World& world = runner->GetWorld();

    KingdomScreen screen;
    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    const std::vector<uint8_t> rgba = world.GetSystem<Engine::RenderSystem>()->ReadScreen(w, h);
    EXPECT_TRUE(Engine::WritePng(png.string(), w, h, rgba));
    auto pixel = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
    };
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) screen.meanColour += pixel(x, y);
    screen.meanColour /= static_cast<float>((h / 4) * (w / 4));

    const Engine::Camera* camera = Engine::Camera::Main(world);
    EXPECT_NE(camera, nullptr);
    if (!camera) return screen;
    for (const RoofTopMaterialTargetBehaviour* roof : world.FindObjectsOfType<RoofTopMaterialTargetBehaviour>())
        for (const Engine::MeshRenderer* renderer : roof->renderers) {
            const glm::vec3 p = camera->WorldToScreenPoint(renderer->GetBounds().center);
            if (p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < w && p.y < h)
                screen.roofPixels.push_back(pixel(static_cast<int>(p.x), static_cast<int>(p.y)));
        }
    OmbrixABManager* ab = runner->Project().FindService<OmbrixABManager>();
    EXPECT_NE(ab, nullptr);
    const auto& config = ab ? ab->GetCurrentConfig() : nullptr;
    if (config && config->roofConfig)
        for (const auto& style : config->roofConfig->roofStyles)
            screen.roofStyles.push_back(style && style->material ? glm::vec3(style->material->GetColor("_Color")) : glm::vec3(-1.0f));
    return screen;
}

TEST(KingdomPlayImage, EachKingdomShowsItsOwnRoofsAndPalette) {
    const auto out = std::filesystem::temp_directory_path() / "bb-kingdoms";
    std::filesystem::create_directories(out);
    constexpr int kKingdoms = 4;
    std::array<KingdomScreen, kKingdoms> screens;
    for (int k = 0; k < kKingdoms; ++k) {
        const int level = 1 + 10 * k;  // ten castles a kingdom
        screens[k] = PlayScreenAt(level, out / ("kingdom-" + std::to_string(k) + ".png"));
        const KingdomScreen& s = screens[k];
        ASSERT_GE(s.roofStyles.size(), static_cast<size_t>(kKingdoms));
        ASSERT_FALSE(s.roofPixels.empty()) << "kingdom " << k << ": no roof on screen";
        // Most roofs (the menu may cover a few) are nearer in hue to their kingdom's roof than to any other.
        int own = 0;
        for (const glm::vec3& roof : s.roofPixels) {
            int nearest = 0;
            for (int j = 1; j < kKingdoms; ++j)
                if (glm::distance(Chroma(roof), Chroma(s.roofStyles[j])) <
                    glm::distance(Chroma(roof), Chroma(s.roofStyles[nearest])))
                    nearest = j;
            own += nearest == k ? 1 : 0;
        }
        EXPECT_GT(own * 2, static_cast<int>(s.roofPixels.size())) << "kingdom " << k << ": " << own << " of "
                                                                  << s.roofPixels.size() << " roofs in its colour";
    }
    for (int a = 0; a < kKingdoms; ++a)
        for (int b = 0; b < a; ++b)
            EXPECT_GT(glm::distance(screens[a].meanColour, screens[b].meanColour), 0.04f)
                << "kingdoms " << a << " and " << b << " look alike";
}

}  // namespace
