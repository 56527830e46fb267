// Recording and playback of everything the input layer applies: each frame's new events (touches, keys,
// text, wheel) with the frame they arrived in, and each frame's length. A bot's taps and a person's go
// through the same queue, so both replay alike.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Input.h"

namespace Engine {

/// One recorded input event.
struct RecordedInput {
    int frame = 0;        ///< frame it arrived in, counted from the start of the recording (0 = first)
    Input::Event event{Input::Event::Down, 0, {}};  ///< the event as queued
};

/// A stretch of frames of one length (frame lengths change rarely: fixed-step runs have a single one).
struct RecordedFrameLength {
    int firstFrame = 0;   ///< first frame of the stretch
    float seconds = 0.0f; ///< length of each of its frames
};

/// What a recording holds.
struct InputRecording {
    std::vector<RecordedInput> events;             ///< every event, in order
    std::vector<RecordedFrameLength> frameLengths; ///< frame lengths, in order of first frame
    int frames = 0;                                ///< frames recorded

    /// Length of frame `frame` (the last stretch's length past the end; 0 when none was recorded).
    float FrameLength(int frame) const;
    /// Short event-kind name used in files ("down", "move", "up", "cancel", "key", "keyup", "text", "wheel").
    static const char* KindName(Input::Event::Kind kind);
    /// Kind by its file name; false when the name is not one.
    static bool KindFromName(const std::string& name, Input::Event::Kind& out);
};

/// Records every frame's input while installed as the input tap.
class InputRecorder final : public InputTap {
public:
    /// Stops recording if still installed.
    ~InputRecorder() override;
    /// Installs itself as the input tap and starts an empty recording.
    void Start();
    /// Removes itself as the input tap (the recording stays readable).
    void Stop();
    /// True while installed.
    bool IsRecording() const { return Input::Tap() == this; }
    /// What was recorded so far.
    const InputRecording& Recording() const { return _recording; }
    /// Records the new events of a frame and counts the frame.
    void OnFrame(std::vector<Input::Event>& events) override;
    /// Records the frame's length and passes it on unchanged.
    float OnFrameSeconds(float measured) override;

private:
    InputRecording _recording;
};

/// Plays a recording back: each frame's live events are dropped and the recorded ones put in their place,
/// and frames take their recorded lengths.
class InputPlayer final : public InputTap {
public:
    /// Stops playing if still installed.
    ~InputPlayer() override;
    /// Forgets the current input state, installs itself as the input tap and starts at frame 0.
    void Start(InputRecording recording);
    /// Removes itself as the input tap.
    void Stop();
    /// True while installed.
    bool IsPlaying() const { return Input::Tap() == this; }
    /// Frames played so far.
    int FramesPlayed() const { return _frame; }
    /// True once as many frames as were recorded have been played.
    bool Finished() const { return _frame >= _recording.frames; }
    /// Events of the recording not yet played.
    size_t EventsLeft() const { return _recording.events.size() - _next; }
    /// Replaces the frame's live events by the recorded ones.
    void OnFrame(std::vector<Input::Event>& events) override;
    /// The recorded length of the next frame (the measured one past the end of the recording).
    float OnFrameSeconds(float measured) override;
    /// The recorded length of the next frame.
    float NextFrameSeconds() const { return _recording.FrameLength(_frame); }

private:
    InputRecording _recording;
    size_t _next = 0;
    int _frame = 0;
};

}  // namespace Engine
