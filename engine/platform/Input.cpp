/*
 * Turns raw input events into a steady picture of touches, keys, text and scroll for each frame.
 * The event functions only append to one queue in a shared state; nothing they report is visible
 * until Update replays the queue. Update is meant to run once per frame, since it ages touches and
 * clears the one-frame lists each time. Pointer events that would hide a phase from the game are
 * held over to the next frame, ahead of newer ones.
 */
#include "engine/platform/Input.h"

#include <algorithm>

namespace Engine {

// Built on first use, so it is ready even when called during static initialisation.
Input::Data& Input::State() {
    static Data data;
    return data;
}

static bool Contains(const std::vector<KeyCode>& keys, KeyCode k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

bool Input::GetKey(KeyCode key) { return Contains(State().held, key); }
bool Input::GetKeyDown(KeyCode key) { return Contains(State().down, key); }
bool Input::GetKeyUp(KeyCode key) { return Contains(State().up, key); }

void Input::PointerDown(int fingerId, glm::vec2 position) { State().queue.push_back({Event::Down, fingerId, position}); }
void Input::PointerMove(int fingerId, glm::vec2 position) { State().queue.push_back({Event::Move, fingerId, position}); }
void Input::PointerUp(int fingerId, glm::vec2 position) { State().queue.push_back({Event::Up, fingerId, position}); }
void Input::CancelAll() { State().queue.push_back({Event::Cancel, 0, {}}); }
void Input::KeyDown(KeyCode key) { State().queue.push_back({Event::KeyPress, static_cast<int>(key), {}}); }
void Input::KeyUp(KeyCode key) { State().queue.push_back({Event::KeyRelease, static_cast<int>(key), {}}); }
void Input::TextInput(const std::string& utf8) { State().queue.push_back({Event::Text, 0, {}, utf8}); }
void Input::Scroll(glm::vec2 delta) { State().queue.push_back({Event::Wheel, 0, delta}); }

void Input::Reset() {
    InputTap* tap = State().tap;  // a recording or playback outlives a reset of the state it watches
    // Held keys, touches, queued events and the carried count all go together; a count left behind
    // would not match the emptied queue.
    State() = Data{};
    State().tap = tap;
}

// The tap may replace the measured length, so the caller must tick with the returned value.
float Input::FrameSeconds(float measured) { return State().tap ? State().tap->OnFrameSeconds(measured) : measured; }

void Input::Update() {
    Data& s = State();
    if (s.tap) {
        // Only the events new this frame: the held-over ones were seen (or supplied) when they were queued.
        const auto first = s.queue.begin() + static_cast<std::ptrdiff_t>(std::min(s.carried, s.queue.size()));
        // With 1 event carried over and 4 in the queue, the tap gets the last 3. They are taken
        // out first, and whatever the vector holds after OnFrame is appended behind the carried
        // one, so the order stays oldest first.
        std::vector<Event> fresh(std::make_move_iterator(first), std::make_move_iterator(s.queue.end()));
        s.queue.erase(first, s.queue.end());
        s.tap->OnFrame(fresh);
        for (Event& e : fresh) s.queue.push_back(std::move(e));
    }
    // Touches that ended last frame are gone; the rest are stationary until an event says otherwise.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    // These last for one frame only; held keys and the pointer position stay until an event
    // changes them.
    s.down.clear();
    s.up.clear();
    s.text.clear();
    s.scroll = glm::vec2(0.0f);
    std::vector<Event> later;
    auto find = [&](int id) -> Touch* {
        for (Touch& t : s.touches)
            if (t.fingerId == id) return &t;
        return nullptr;
    };
    for (size_t i = 0; i < s.queue.size(); ++i) {
        const Event& e = s.queue[i];
        // Down, Up, Down, Up in one frame takes four updates: Began with three events waiting,
        // Ended with two waiting, Began again with one waiting, then Ended. Keys, text and scroll
        // are not held back and may overtake waiting pointer events.
        if (!later.empty() && (e.kind == Event::Down || e.kind == Event::Move || e.kind == Event::Up || e.kind == Event::Cancel)) {
            // Keep pointer events in order once one had to wait for the next frame.
            later.push_back(e);
            continue;
        }
        switch (e.kind) {
            case Event::Down:
                s.pointer = e.position;
                if (Touch* t = find(e.id)) {
                    // A press while the same finger is still down this frame: finish it first, next frame.
                    later.push_back(e);
                    (void)t;
                } else {
                    s.touches.push_back(Touch{e.id, TouchPhase::Began, e.position, {}});
                }
                break;
            case Event::Move:
                s.pointer = e.position;
                if (Touch* t = find(e.id)) {
                    // The touch has already ended this frame, so its final position must not
                    // change any more.
                    if (t->phase == TouchPhase::Ended) { later.push_back(e); break; }
                    // Deltas add up within a frame: moves from x 10 to 14 and then 20 give 4 + 6 =
                    // 10.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    // A new touch that moves at once keeps Began, or the game would miss its
                    // start.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case Event::Up:
                s.pointer = e.position;
                if (Touch* t = find(e.id)) {
                    if (t->phase == TouchPhase::Began) {
                        later.push_back(e);  // it must be seen as Began for one frame before it ends
                    } else {
                        t->deltaPosition += e.position - t->position;
                        t->position = e.position;
                        t->phase = TouchPhase::Ended;
                    }
                }
                break;
            case Event::Cancel:
                // New touches are passed over so they show as Began for one frame. The cancel is
                // then queued again and catches them next update, when they are Stationary.
                for (Touch& t : s.touches)
                    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Canceled;
                if (std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; }))
                    later.push_back(e);
                break;
            case Event::KeyPress:
                // A press of a key already held changes nothing, so repeats do not report it as
                // down again.
                if (!Contains(s.held, e.id)) {
                    s.held.push_back(e.id);
                    s.down.push_back(e.id);
                }
                break;
            case Event::KeyRelease:
                // A key pressed and released within one frame is reported as both down and up,
                // though no longer as held.
                std::erase(s.held, static_cast<KeyCode>(e.id));
                s.up.push_back(e.id);
                break;
            case Event::Text: s.text += e.text; break;
            case Event::Wheel: s.scroll += e.position; break;
        }
    }
    s.queue = std::move(later);
    // Tells the next update how many events at the front the tap has already seen.
    s.carried = s.queue.size();
}

}  // namespace Engine
