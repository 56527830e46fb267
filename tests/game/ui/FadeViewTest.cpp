// The fade overlay: tap prompts wait for a tap, cover fades run each callback once at the right moment.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Screen.h"
#include "ui/FadeManager.h"
#include "ui/FadeView.h"

namespace {

using namespace Corvane::UI;

// Exercises the fade overlay through the FadeManager it is injected with, on a small canvas built
// in code. Time moves only when a test steps the world, 0.02 s a frame, so each fade can be
// stopped at a known point. The fixture keeps plain pointers to components living in the world and
// reads alpha, colours and text from them between steps.
class FadeViewTest : public ::testing::Test {
protected:
    Engine::World world;
    Engine::Container container{"Test"};
    FadeManager fades;
    Engine::CanvasGroup* group = nullptr;
    Engine::Image* image = nullptr;
    Engine::Label* label = nullptr;

    void SetUp() override {
        // Input is static and outlives the fixture, so pointer state from an earlier test is
        // cleared first.
        Engine::Input::Reset();
        world.AddSystem<Engine::InputSystem>();
        // The view and the tests must share this one manager, so it is bound before the injection
        // hook is used to finish the canvas.
        container.Bind<FadeManager>().FromInstance(&fades);
        container.Start();
        Engine::GameObject& canvas = world.BeginBuilding("Canvas", nullptr);
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& view = world.CreateGameObject("Fade", &canvas);
        view.AddComponent<Engine::RectTransform>().Stretch();
        group = &view.AddComponent<Engine::CanvasGroup>();
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
        image = &view.AddComponent<Engine::Image>();
        view.AddComponent<Engine::Button>();
        view.AddComponent<FadeView>();
        Engine::GameObject& text = world.CreateGameObject("Text", &view);
        text.AddComponent<Engine::RectTransform>();
        label = &text.AddComponent<Engine::Label>();
        world.FinishBuilding(canvas, &static_cast<const Engine::Scene::Injector&>(container.InjectionHook()));
        world.Run(1, 0.02f);
    }
    // Adding 0.5 rounds to whole frames, so a quotient just under 20 for 0.4 s does not lose a
    // frame.
    void Seconds(float s) { world.Run(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }
    void Tap() {
        const glm::vec2 centre(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f);
        // Press and release fall in separate frames, so a tap itself takes 0.04 s of world time.
        Engine::Input::PointerDown(0, centre);
        world.Run(1, 0.02f);
        Engine::Input::PointerUp(0, centre);
        world.Run(1, 0.02f);
    }
};

TEST_F(FadeViewTest, PromptWaitsForTapThenFades) {
    ASSERT_NE(fades.view, nullptr);
    int calls = 0;
    fades.WaitForTap([&] { ++calls; }, "LOC_TAP_TO_CONTINUE", 0.0f, 0.3f);
    EXPECT_EQ(label->text, "LOC_TAP_TO_CONTINUE");
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);  // only the text shows
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    Seconds(2.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fades.view->IsWaitingForTap());
    Tap();
    EXPECT_EQ(calls, 0);  // fading out
    // 20 frames, past the 15 that a 0.3 s fade needs.
    Seconds(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(group->blocksRaycasts);
    Tap();
    Seconds(0.4f);
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeViewTest, CoverFadeRunsEachCallbackOnceAndIgnoresTaps) {
    int covered = 0, uncovered = 0;
    // No real alpha is negative, so the later check also fails if the callback never stored one.
    float alphaWhenCovered = -1.0f;
    fades.FadeOutIn([&] { ++covered; alphaWhenCovered = group->alpha; }, [&] { ++uncovered; }, 1.0f, 0.3f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    EXPECT_TRUE(label->text.empty());
    Tap();  // ignored during a cover fade
    // With the tap's two frames this is 0.34 s: past the 0.3 s cover, well short of the 0.6 s for
    // both fades.
    Seconds(0.3f);
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(alphaWhenCovered, 1.0f);
    EXPECT_EQ(uncovered, 0);
    Seconds(0.4f);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(uncovered, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(FadeViewTest, SecondRequestWhileOpenReplacesTheCallback) {
    int first = 0, second = 0;
    fades.WaitForTap([&] { ++first; }, "A", 0.0f, 0.3f);
    fades.WaitForTap([&] { ++second; }, "B", 0.0f, 0.3f);
    Tap();
    Seconds(0.4f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
