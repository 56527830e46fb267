// Touches and keys as the game reads them. The platform feeds SDL events in; bots and tests inject the same
// pointer calls, so every run goes through one input path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL2/SDL_keycode.h>
#include <glm/vec2.hpp>

namespace Engine {

/// Where a touch is in its life.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger (or the mouse) on the screen.
struct Touch {
    int fingerId = 0;                       ///< stable while the finger is down
    TouchPhase phase = TouchPhase::Began;   ///< phase in the current frame
    glm::vec2 position{0.0f};               ///< pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};          ///< movement since the previous frame
};

/// Keyboard key, as SDL key codes (SDLK_a, SDLK_F1, SDLK_BACKQUOTE, ...).
using KeyCode = SDL_Keycode;

/// Per-frame input state. Events queued between frames are applied by Update() at the start of a frame,
/// so a tap that begins and ends between two frames still shows Began in one frame and Ended in the next.
class Input {
public:
    /// Touches of this frame.
    static int TouchCount() { return static_cast<int>(State().touches.size()); }
    /// Touch by index (0 .. TouchCount-1).
    static const Touch& GetTouch(int index) { return State().touches.at(static_cast<size_t>(index)); }
    /// All touches of this frame.
    static const std::vector<Touch>& Touches() { return State().touches; }
    /// True while the key is held.
    static bool GetKey(KeyCode key);
    /// True in the frame the key went down.
    static bool GetKeyDown(KeyCode key);
    /// True in the frame the key went up.
    static bool GetKeyUp(KeyCode key);
    /// Last known pointer position (pixels, bottom-left origin).
    static glm::vec2 PointerPosition() { return State().pointer; }
    /// Text typed this frame (UTF-8), for text fields and the developer console.
    static const std::string& InputString() { return State().text; }
    /// Mouse-wheel movement this frame (y > 0: away from the user).
    static glm::vec2 ScrollDelta() { return State().scroll; }

    /// Queues a finger or mouse press at `position` (pixels, bottom-left origin).
    static void PointerDown(int fingerId, glm::vec2 position);
    /// Queues a move of a pressed finger.
    static void PointerMove(int fingerId, glm::vec2 position);
    /// Queues a release.
    static void PointerUp(int fingerId, glm::vec2 position);
    /// Queues the loss of every touch (focus lost): they end as Canceled.
    static void CancelAll();
    /// Queues a key press.
    static void KeyDown(KeyCode key);
    /// Queues a key release.
    static void KeyUp(KeyCode key);
    /// Queues typed text (UTF-8), as delivered by the platform's text-input events.
    static void TextInput(const std::string& utf8);
    /// Queues mouse-wheel movement.
    static void Scroll(glm::vec2 delta);
    /// Applies queued events: the frame's touch phases and key edges. The input system calls it each frame.
    static void Update();
    /// Forgets everything (tests, scene resets).
    static void Reset();

    /// One queued event, as the platform, a bot or a test delivered it.
    struct Event {
        /// What happened.
        enum Kind { Down, Move, Up, Cancel, KeyPress, KeyRelease, Text, Wheel } kind;
        int id;                   ///< finger id or key code
        glm::vec2 position;       ///< pointer position or wheel movement
        std::string text = {};    ///< typed text
    };
    /// Installs the tap that sees (and may replace) each frame's new events; nullptr removes it.
    static void SetTap(class InputTap* tap) { State().tap = tap; }
    /// The installed tap, or nullptr.
    static class InputTap* Tap() { return State().tap; }
    /// The length to simulate for a frame measured as `measured` seconds (a playing recording supplies its own).
    static float FrameSeconds(float measured);

private:
    struct Data {
        std::vector<Touch> touches;
        std::vector<Event> queue;
        size_t carried = 0;   ///< events at the front of the queue held over from the previous frame
        class InputTap* tap = nullptr;
        std::vector<KeyCode> held, down, up;
        glm::vec2 pointer{0.0f};
        std::string text;
        glm::vec2 scroll{0.0f};
    };
    static Data& State();
};

/// Sees the events queued for each frame before they are applied: input recording and playback.
class InputTap {
public:
    virtual ~InputTap() = default;
    /// Called at the start of every frame with the events queued since the previous one (events held over
    /// from that frame excluded); it may keep them or replace them.
    virtual void OnFrame(std::vector<Input::Event>& events) = 0;
    /// The frame length to simulate for a frame measured as `measured` seconds.
    virtual float OnFrameSeconds(float measured) { return measured; }
};

}  // namespace Engine
