// Window fades: event order for instant and faded transitions, interrupted fades, ignored requests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/Window.h"

namespace {

using Corvane::UI::Window;

// Records the phase events of a window in the order they are raised and compares the whole list,
// so a missing, repeated or misplaced event fails a test. The window sits alone on an object with
// a CanvasGroup, whose alpha shows how far a fade has come. Faded transitions advance only while
// the world is stepped.
class WindowTest : public ::testing::Test {
protected:
    Engine::World world;
    Window* window = nullptr;
    Engine::CanvasGroup* group = nullptr;
    std::vector<std::string> events;
    // Declared after events, so it is destroyed first and no handler outlives the list it writes
    // to.
    Engine::SubscriptionSet subs;

    void SetUp() override {
        Engine::GameObject& o = world.CreateGameObject("Panel");
        group = &o.AddComponent<Engine::CanvasGroup>();
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
        window = &o.AddComponent<Window>();
        subs += window->OnPreOpen.Subscribe([this] { events.push_back("PreOpen"); });
        subs += window->OnOpening.Subscribe([this] { events.push_back("Opening"); });
        subs += window->OnOpened.Subscribe([this] { events.push_back("Opened"); });
        subs += window->OnClosing.Subscribe([this] { events.push_back("Closing"); });
        subs += window->OnClosed.Subscribe([this] { events.push_back("Closed"); });
    }
    void Seconds(float s) { world.Run(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }
};

using Events = std::vector<std::string>;

TEST_F(WindowTest, InstantOpenAndCloseRaiseEveryPhaseAtOnce) {
    window->Open(true, 1.0f);
    EXPECT_EQ(events, (Events{"PreOpen", "Opening", "Opened"}));
    EXPECT_TRUE(window->isOpen());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // The repeated calls are judged by the full list below: a second Open or Close that took
    // effect would add entries to it.
    window->Open(true, 1.0f);  // already open: nothing
    window->Close(true);
    window->Close(true);  // already closed: nothing
    EXPECT_EQ(events, (Events{"PreOpen", "Opening", "Opened", "Closing", "Closed"}));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(WindowTest, FadedOpenCompletesAfterFadeTime) {
    window->Open(false, 1.0f);
    EXPECT_EQ(events, (Events{"PreOpen", "Opening"}));
    EXPECT_TRUE(window->isOpen());  // open from the request on, whatever the alpha
    // Five frames in, the fade must be under way but not done.
    Seconds(0.1f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    Seconds(0.3f);
    EXPECT_EQ(events, (Events{"PreOpen", "Opening", "Opened"}));
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(WindowTest, CloseDuringOpeningEndsWithClosedOnly) {
    window->Open(false, 1.0f);
    Seconds(0.1f);
    window->Close(false);
    // Longer than the opening needed, so an opening fade that was still alive would have added
    // Opened by now.
    Seconds(0.5f);
    EXPECT_EQ(events, (Events{"PreOpen", "Opening", "Closing", "Closed"}));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // The kept tween can be used again.
    window->Open(false, 0.5f);
    Seconds(0.5f);
    // The second argument of Open is the alpha to end at, so this fade stops at 0.5.
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(events.back(), "Opened");
}

}  // namespace
