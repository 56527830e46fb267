// Knights' bubbles in real play drawn offscreen with the bot aiming: a bubble pops over a knight's head,
// turned to the camera, with its emoji drawn in colour from the emoji font. The PNG is kept.
#include <algorithm>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "boot/ProjectContext.h"
#include "destruction/emotes/EmoteRenderer.h"
#include "devtools/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/GameManager.h"
#include "game/GameState.h"

namespace {

using namespace Corvane;

// Collects the emote renderers from the root objects of every scene, inactive ones included, and
// keeps those active in the hierarchy. The test below boots the game, ticks it to the menu,
// attaches the bot to the scene that holds the game manager and polls this function each frame
// until a bubble appears. It then checks the bubble's text and rotation before reading the screen
// around its projected position. The returned pointers are borrowed from the world, so they must
// not outlive it.
std::vector<EmoteRenderer*> ShownBubbles(Engine::World& world) {
    std::vector<EmoteRenderer*> all, shown;
    for (Engine::Scene* scene : world.GetScenes())
        for (Engine::GameObject* root : scene->GetRootGameObjects()) root->GetComponentsInChildren(all, true);
    for (EmoteRenderer* e : all)
        if (e->GetGameObject().ActiveInHierarchy()) shown.push_back(e);
    return shown;
}

TEST(EmoteBubbles, ABubbleOverAKnightShowsItsEmojiInColourFacingTheCamera) {
    const auto dir = std::filesystem::temp_directory_path() / "bb-emote-image";
    // Removes the save and picture of an earlier run, so the game starts from fresh data; the
    // folder must be set before the runner starts.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Paths::SetDataDir(dir);
    CommandLine cl;
    cl.screenshot = (dir / "unused.png").string();  // offscreen rendering
    GameRunner runner(cl);
    ASSERT_TRUE(runner.Start());
    Engine::World& world = runner.GetWorld();
    auto frame = [&] { world.Tick(1.0f / 60.0f); };
    for (int i = 0; i < 900 && runner.CurrentGameState() != GameState::Menu; ++i) frame();
    bool attached = false;
    for (Engine::Scene* scene : world.GetScenes()) {
        Engine::SceneContext* context = runner.Project().ContextOf(*scene);
        // A scene may have no context, and the bot needs the container that resolves the game
        // manager. The loop stops at the first match, so only one bot is attached.
        if (!context || !context->GetContainer().TryResolve<GameManager>()) continue;
        world.SetActiveScene(*scene);
        AutoPlayerOptions options;
        options.levels = 1;
        options.seed = 3;
        AutoPlayer::Attach(world, context->GetContainer(), options);
        attached = true;
        break;
    }
    ASSERT_TRUE(attached);

    // The bot starts the level: the knights react to the start and to the aiming.
    std::vector<EmoteRenderer*> shown;
    // Waits up to 1200 frames, 20 seconds of game time, and stops at the first frame with an
    // active bubble.
    for (int i = 0; i < 1200 && shown.empty(); ++i) {
        frame();
        shown = ShownBubbles(world);
    }
    ASSERT_FALSE(shown.empty());
    // Gives a bubble that has just become active one more frame before its layout and pixels are
    // read.
    frame();
    EmoteRenderer& bubble = *shown.front();
    ASSERT_NE(bubble.emojiImage, nullptr);
    EXPECT_FALSE(bubble.emojiImage->text.empty());
    EXPECT_TRUE(bubble.emojiImage->GetLayout().missing.empty());  // every emoji has a glyph

    Engine::Camera* camera = Engine::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // 0.999 allows about 5 degrees. The absolute value is needed because q and -q are the same
    // rotation.
    EXPECT_GT(std::abs(glm::dot(bubble.GetTransform().GetRotation(), camera->GetTransform().GetRotation())), 0.999f);

    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    const std::vector<uint8_t> px = world.GetSystem<Engine::RenderSystem>()->ReadScreen(w, h);
    EXPECT_TRUE(Engine::WritePng((dir / "emote_bubble.png").string(), w, h, px));
    const glm::vec2 centre = Engine::RectTransformUtility::WorldToScreenPoint(camera, bubble.GetTransform().GetPosition());
    // The margin of 20 exceeds the sampling reach of 12, so the indices below stay inside the
    // buffer; this must stop the test on failure.
    ASSERT_TRUE(centre.x > 20 && centre.x < w - 20 && centre.y > 20 && centre.y < h - 20) << centre.x << "," << centre.y;
    // Around the centre: the white disc, and colour (not grey) where the emoji is.
    int white = 0, colour = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            const size_t i = (static_cast<size_t>(centre.y + dy) * w + static_cast<size_t>(centre.x + dx)) * 4;
            const int r = px[i], g = px[i + 1], b = px[i + 2];
            white += std::min({r, g, b}) > 225;
            // The spread between the strongest and weakest channel separates colour from grey:
            // (255, 200, 40) gives 215 and counts, while (128, 128, 128) gives 0. The 25 by 25
            // square holds 625 samples.
            colour += std::max({r, g, b}) - std::min({r, g, b}) > 90;
        }
    EXPECT_GT(white, 10);
    EXPECT_GT(colour, 10);
}

}  // namespace
