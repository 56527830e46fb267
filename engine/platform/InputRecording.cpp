#include "engine/platform/InputRecording.h"

#include <iterator>
#include <utility>

namespace Engine {

namespace {
struct KindNameEntry {
    Input::Event::Kind kind;
    const char* name;
};
constexpr KindNameEntry kInputKindNames[] = {
    {Input::Event::Down, "down"},      {Input::Event::Move, "move"},      {Input::Event::Up, "up"},
    {Input::Event::Cancel, "cancel"},  {Input::Event::KeyPress, "key"},   {Input::Event::KeyRelease, "keyup"},
    {Input::Event::Text, "text"},      {Input::Event::Wheel, "wheel"},
};
}  // namespace

float InputRecording::FrameLength(int frame) const {
    float seconds = 0.0f;
    for (const RecordedFrameLength& l : frameLengths) {
        if (l.firstFrame > frame) break;
        seconds = l.seconds;
    }
    return seconds;
}

const char* InputRecording::KindName(Input::Event::Kind kind) {
    for (const KindNameEntry& e : kInputKindNames)
        if (e.kind == kind) return e.name;
    return "?";
}

bool InputRecording::KindFromName(const std::string& name, Input::Event::Kind& out) {
    for (const KindNameEntry& e : kInputKindNames)
        if (name == e.name) {
            out = e.kind;
            return true;
        }
    return false;
}

// ---------------------------------------------------------------- recorder

InputRecorder::~InputRecorder() { Stop(); }

void InputRecorder::Start() {
    _recording = InputRecording{};
    Input::SetTap(this);
}

void InputRecorder::Stop() {
    if (Input::Tap() == this) Input::SetTap(nullptr);
}

void InputRecorder::OnFrame(std::vector<Input::Event>& events) {
    for (const Input::Event& e : events) _recording.events.push_back(RecordedInput{_recording.frames, e});
    ++_recording.frames;
}

float InputRecorder::OnFrameSeconds(float measured) {
    // The length belongs to the frame about to run, whose events OnFrame will count next.
    std::vector<RecordedFrameLength>& lengths = _recording.frameLengths;
    if (lengths.empty() || lengths.back().seconds != measured)
        lengths.push_back(RecordedFrameLength{_recording.frames, measured});
    return measured;
}

// ---------------------------------------------------------------- player

InputPlayer::~InputPlayer() { Stop(); }

void InputPlayer::Start(InputRecording recording) {
    _recording = std::move(recording);
    _next = 0;
    _frame = 0;
    Input::Reset();
    Input::SetTap(this);
}

void InputPlayer::Stop() {
    if (Input::Tap() == this) Input::SetTap(nullptr);
}

void InputPlayer::OnFrame(std::vector<Input::Event>& events) {
    events.clear();  // live input (a window's mouse, a bot's taps) has no say in a replay
    while (_next < _recording.events.size() && _recording.events[_next].frame <= _frame)
        events.push_back(_recording.events[_next++].event);
    ++_frame;
}

float InputPlayer::OnFrameSeconds(float measured) {
    if (Finished() || _recording.frameLengths.empty()) return measured;
    return NextFrameSeconds();
}

}  // namespace Engine
