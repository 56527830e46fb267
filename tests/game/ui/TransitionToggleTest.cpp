// The ON/OFF switch: text swap half way, the label invisible at the middle, the cursor from -offset to +offset.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/TransitionToggle.h"

namespace {

using Corvane::UI::TransitionToggle;

// Tests the switch in two ways: by setting its tween value directly, which pins down text, colour
// and position at exact points, and by letting the world run the slide. The tree has a cursor and
// a label under the toggle, both linked before building finishes.
class TransitionToggleTest : public ::testing::Test {
protected:
    Engine::World world;
    TransitionToggle* toggle = nullptr;
    Engine::Label* label = nullptr;
    Engine::RectTransform* cursor = nullptr;

    void SetUp() override {
        Engine::GameObject& root = world.BeginBuilding("Toggle", nullptr);
        root.AddComponent<Engine::RectTransform>();
        Engine::GameObject& knob = world.CreateGameObject("Cursor", &root);
        cursor = &knob.AddComponent<Engine::RectTransform>();
        // The x of -40 sets the travel, from -40 to +40. The odd y of 3 reveals any change to the
        // vertical position.
        cursor->anchoredPosition = {-40, 3};
        Engine::GameObject& text = world.CreateGameObject("Label", &root);
        text.AddComponent<Engine::RectTransform>();
        label = &text.AddComponent<Engine::Label>();
        toggle = &root.AddComponent<TransitionToggle>();
        toggle->cursor = cursor;
        toggle->label = label;
        world.FinishBuilding(root);
    }
};

TEST_F(TransitionToggleTest, SlidingOnSwapsTheTextHalfWayAndMovesTheCursorAcross) {
    toggle->SetEnabled(false, true);
    EXPECT_FLOAT_EQ(cursor->anchoredPosition.x, -40.0f);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);

    // Alpha follows |1 - 2v| and x follows -40 + 80v: at 0.25 that gives 0.5 and -20, at 0.75 it
    // gives 0.5 and 20.
    struct Step {
        float value;
        const char* text;
        float alpha, x;
    } steps[] = {{0.25f, "", 0.5f, -20.0f}, {0.5f, "ON", 0.0f, 0.0f}, {0.75f, "ON", 0.5f, 20.0f}, {1.0f, "ON", 1.0f, 40.0f}};
    for (const Step& s : steps) {
        toggle->UpdateTweenValue(s.value);
        EXPECT_EQ(label->text, s.text) << s.value;
        EXPECT_NEAR(label->color.a, s.alpha, 1e-5f) << s.value;
        EXPECT_NEAR(cursor->anchoredPosition.x, s.x, 1e-4f) << s.value;
        EXPECT_FLOAT_EQ(cursor->anchoredPosition.y, 3.0f);
    }
    EXPECT_NEAR(label->color.r, 0.0f, 1e-5f);  // fully the on colour (green)
    EXPECT_NEAR(label->color.g, 1.0f, 1e-5f);
    // Going back below one half must bring the old text back, so the swap works in both
    // directions.
    toggle->UpdateTweenValue(0.4f);
    EXPECT_EQ(label->text, "OFF");
}

TEST_F(TransitionToggleTest, ToggleSlidesOverTheSlideTimeAndReportsEveryChange) {
    int changes = 0;
    bool last = false;
    Engine::Subscription sub = toggle->OnValueChanged.Subscribe([&](bool on) { ++changes, last = on; });
    toggle->SetEnabled(false, true);
    toggle->Toggle();
    EXPECT_TRUE(toggle->IsEnabled());
    // One report comes from the instant SetEnabled and one from Toggle, which reports at once and
    // not when the slide ends.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(last);
    // Six frames make 0.15 s. The bounds are loose so that the check does not depend on the exact
    // easing.
    world.Run(6, 0.025f);  // half way
    EXPECT_GT(toggle->TweenValue(), 0.2f);
    EXPECT_LT(toggle->TweenValue(), 1.0f);
    world.Run(12, 0.025f);
    EXPECT_FLOAT_EQ(toggle->TweenValue(), 1.0f);
    EXPECT_EQ(label->text, "ON");
    toggle->SetEnabled(true, false);  // unchanged value still reports
    EXPECT_EQ(changes, 3);
}

}  // namespace
