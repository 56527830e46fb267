// Input recording and playback: every new event with its frame, held-over events once, frame lengths, and a
// playback that puts the recorded events in place of live ones.
#include <gtest/gtest.h>

#include "engine/platform/InputRecording.h"

namespace Engine {
namespace {

class InputRecordingTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override {
        Input::SetTap(nullptr);
        Input::Reset();
    }
};

TEST_F(InputRecordingTest, RecordsEachNewEventOnceWithItsFrameAndPlaysItBackInPlaceOfLiveInput) {
    InputRecorder recorder;
    recorder.Start();
    Input::FrameSeconds(1.0f / 60.0f);
    Input::Update();  // frame 0: nothing
    // A tap that begins and ends between two frames: the release is held over to the next frame, where it
    // must not be recorded a second time.
    Input::PointerDown(3, {10.0f, 20.0f});
    Input::PointerUp(3, {10.0f, 20.0f});
    Input::FrameSeconds(1.0f / 60.0f);
    Input::Update();  // frame 1
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::KeyDown(SDLK_BACKQUOTE);
    Input::FrameSeconds(1.0f / 30.0f);
    Input::Update();  // frame 2: the held-over release and the key
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    recorder.Stop();

    const InputRecording& r = recorder.Recording();
    EXPECT_EQ(r.frames, 3);
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[0].frame, 1);
    EXPECT_EQ(r.events[0].event.kind, Input::Event::Down);
    EXPECT_EQ(r.events[1].frame, 1);
    EXPECT_EQ(r.events[1].event.kind, Input::Event::Up);
    EXPECT_EQ(r.events[2].frame, 2);
    EXPECT_EQ(r.events[2].event.kind, Input::Event::KeyPress);
    ASSERT_EQ(r.frameLengths.size(), 2u);  // a stretch of 1/60 s, then 1/30 s
    EXPECT_FLOAT_EQ(r.FrameLength(1), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(r.FrameLength(2), 1.0f / 30.0f);

    InputPlayer player;
    player.Start(r);
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 3; ++frame) {
        Input::PointerDown(9, {500.0f, 500.0f});  // live input: dropped
        EXPECT_FLOAT_EQ(Input::FrameSeconds(0.5f), r.FrameLength(frame));
        Input::Update();
        for (const Touch& t : Input::Touches()) {
            EXPECT_EQ(t.fingerId, 3);
            phases.push_back(t.phase);
        }
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_TRUE(Input::GetKeyDown(SDLK_BACKQUOTE));
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(player.EventsLeft(), 0u);
    EXPECT_FLOAT_EQ(Input::FrameSeconds(0.5f), 0.5f) << "past the recording the measured length is used";
}

}  // namespace
}  // namespace Engine
