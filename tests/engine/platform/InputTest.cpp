// Touch phases and key edges as frames see them, including taps shorter than a frame.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;

// Feeds pointer and key events to the static Input class and checks what a frame sees after each
// Input::Update. The tests queue events, call Update once per simulated frame, then read touch
// phases or key edges. Input state is shared by the whole process, so it is reset both before and
// after each test; a finger or key left down would otherwise carry over into the next one.
struct InputTest : ::testing::Test {
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, TouchGoesThroughBeganMovedStationaryEnded) {
    Input::PointerDown(0, {10, 20});
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 20));
    Input::PointerMove(0, {15, 20});
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
    // No event came in since the last Update, so a finger that is still down turns Stationary.
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PointerUp(0, {15, 25});
    Input::Update();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Ended is reported for a single frame; the next Update removes the touch.
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenBeganThenEnded) {
    Input::PointerDown(0, {1, 1});
    Input::PointerUp(0, {1, 1});
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // No new event here: the release waited, because a touch shows one phase per frame.
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, SeveralFingersAndCancel) {
    Input::PointerDown(1, {0, 0});
    Input::PointerDown(2, {50, 50});
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::CancelAll();
    Input::Update();
    for (const Engine::Touch& t : Input::Touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, KeysHaveDownAndUpEdgesForOneFrame) {
    Input::KeyDown(SDLK_BACKQUOTE);
    Input::Update();
    EXPECT_TRUE(Input::GetKeyDown(SDLK_BACKQUOTE));
    EXPECT_TRUE(Input::GetKey(SDLK_BACKQUOTE));
    Input::KeyDown(SDLK_BACKQUOTE);  // auto-repeat while held is not a new press
    Input::Update();
    EXPECT_FALSE(Input::GetKeyDown(SDLK_BACKQUOTE));
    EXPECT_TRUE(Input::GetKey(SDLK_BACKQUOTE));
    Input::KeyUp(SDLK_BACKQUOTE);
    Input::Update();
    EXPECT_TRUE(Input::GetKeyUp(SDLK_BACKQUOTE));
    EXPECT_FALSE(Input::GetKey(SDLK_BACKQUOTE));
    // The up edge also lasts one frame and clears without a further event.
    Input::Update();
    EXPECT_FALSE(Input::GetKeyUp(SDLK_BACKQUOTE));
}

}  // namespace
