/*
 * Carries one run from start to exit. Start sets up signals, input and, unless headless, a window
 * and a renderer; after that each frame pumps SDL events into Input, settles the frame length,
 * ticks the world and presents. A quit can come from a platform event, a signal or the world, and
 * one flag shared by the pump, Run and the destructor keeps its broadcast to a single send. The
 * world is held by raw pointer and must outlive the application, whose destructor may still call
 * it.
 */
#include "engine/platform/Application.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Png.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"

namespace Engine {

Application::Application(AppOptions options) : _options(std::move(options)) {}

Application::~Application() {
    // Start stores the world before anything can fail, so a failed Start also ends in this
    // broadcast. It goes out before the window is released, so handlers run while the window still
    // exists.
    if (_world && !_quitBroadcast) _world->BroadcastApplicationQuit();
    _window.reset();
}

bool Application::Start(World& world) {
    _world = &world;
    // SIGINT/SIGTERM quit like the window's close in every mode; SDL's own handlers would only post a
    // quit event in windowed runs and hide which signal it was.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuitSignals::Install();
    RegisterRenderTypes();
    // A world that already brings its own input system keeps it, so there is no second one.
    if (!world.GetSystem<InputSystem>()) world.AddSystem<InputSystem>();
    // Set before the headless return so that code asking for the screen size gets the configured
    // one, at pixel scale 1, even without a window.
    Screen::SetSize(_options.width, _options.height, 1.0f);
    if (_options.mode == AppMode::Headless) return true;
    WindowOptions wo;
    wo.title = _options.title;
    wo.width = _options.width;
    wo.height = _options.height;
    wo.mode = _options.mode == AppMode::Offscreen ? WindowMode::Offscreen : WindowMode::Windowed;
    _window = Window::Create(wo, _error);
    if (!_window) return false;
    _renderer = &world.AddSystem<RenderSystem>();
    // Timing starts here, so the first windowed frame measures from the end of Start instead of
    // from counter value 0.
    _lastTicks = SDL_GetPerformanceCounter();
    return true;
}

// Polled afresh on each call, so a signal or a world request counts as soon as it arrives, without
// waiting for the next pump.
bool Application::QuitRequested() const {
    return _quit || QuitSignals::Received() != 0 || (_world && _world->QuitRequested());
}

bool Application::PumpEvents() {
    // Without a window there are no events to read, and the quit broadcast below is skipped too;
    // Run or the destructor sends it instead.
    if (!_window) return !QuitRequested();
    const float h = static_cast<float>(Screen::Height());
    const float scale = Screen::PixelScale();
    // SDL counts y downwards from the top in points, Input gets pixels counted upwards. With a
    // height of 1920 and scale 2, a click at y 100 becomes 1920 - 200 = 1720.
    auto mousePos = [&](int x, int y) { return glm::vec2(x * scale, h - y * scale); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: _quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report a touch as a mouse click. Skipping those keeps one finger
                // from arriving twice, as pointer 0 and under its own id.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    Input::PointerDown(0, mousePos(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    Input::PointerUp(0, mousePos(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Moves count only while the left button is held; plain hovering is not passed on.
                if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::PointerMove(0, mousePos(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger coordinates are normalised, top-left origin; ids start after the mouse's 0.
                const glm::vec2 p(e.tfinger.x * Screen::Width(), (1.0f - e.tfinger.y) * Screen::Height());
                // Non-negative ids land in 1 to 100000, for example 250003 becomes 50004, so they
                // cannot meet the mouse's 0.
                const int id = static_cast<int>(e.tfinger.fingerId % 100000) + 1;
                if (e.type == SDL_FINGERDOWN) Input::PointerDown(id, p);
                else if (e.type == SDL_FINGERUP) Input::PointerUp(id, p);
                else Input::PointerMove(id, p);
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat) Input::KeyDown(e.key.keysym.sym);
                break;
            case SDL_KEYUP: Input::KeyUp(e.key.keysym.sym); break;
            case SDL_TEXTINPUT: Input::TextInput(e.text.text); break;
            case SDL_MOUSEWHEEL: Input::Scroll(glm::vec2(e.wheel.x, e.wheel.y)); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: _window->SyncScreenSize(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (_world) _world->BroadcastApplicationFocus(true);
                        if (_paused && _world) _world->BroadcastApplicationPause(false);
                        _paused = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The button may be released outside the window, where no up event reaches
                        // us, so running touches are cancelled now.
                        Input::CancelAll();
                        if (_world) _world->BroadcastApplicationFocus(false);
                        if (!_paused && _world) _world->BroadcastApplicationPause(true);
                        _paused = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // Minimising can also cost the window its focus. Whichever event comes
                        // first sends the pause and sets _paused; the other then finds it set and
                        // sends nothing. Resuming works the same way.
                        if (!_paused && _world) _world->BroadcastApplicationPause(true);
                        _paused = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        if (_paused && _world) _world->BroadcastApplicationPause(false);
                        _paused = false;
                        break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (!_paused && _world) _world->BroadcastApplicationPause(true);
                _paused = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (_paused && _world) _world->BroadcastApplicationPause(false);
                _paused = false;
                break;
            default: break;
        }
    }
    if (QuitRequested() && _world && !_quitBroadcast) {
        // Set before the call, so a handler that pumps events again cannot send the broadcast
        // twice.
        _quitBroadcast = true;
        _world->BroadcastApplicationQuit();
    }
    return !QuitRequested();
}

bool Application::Frame() {
    if (!_world) return false;
    // A quit seen here does not skip the rest: the world still gets this tick, and only the return
    // value ends the run.
    const bool running = PumpEvents();
    float dt = _options.fixedFrameSeconds;
    // Only windowed runs follow the clock; the other modes keep the fixed step, so their frame
    // lengths do not depend on the machine's speed.
    if (_options.mode == AppMode::Windowed) {
        const unsigned long long now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(static_cast<double>(now - _lastTicks) / static_cast<double>(SDL_GetPerformanceFrequency()));
        _lastTicks = now;
    }
    dt = Input::FrameSeconds(dt);  // a playing recording repeats the recorded frame lengths
    _world->Tick(dt);
    if (_renderer && _options.printStats) {
        _statsClock += dt;
        // Windowed runs log once a second of frame time; the other modes log after every frame.
        if (_statsClock >= 1.0 || _options.mode != AppMode::Windowed) {
            _statsClock = 0.0;
            Log::Info("render: " + _renderer->Stats().ToString());
        }
    }
    if (_window && _options.mode == AppMode::Windowed) _window->Swap();
    // Asked again because the game may have requested the quit during the tick.
    return running && !QuitRequested();
}

int Application::Run(int maxFrames) {
    for (int i = 0; maxFrames <= 0 || i < maxFrames; ++i)
        if (!Frame()) break;
    // Reached without a broadcast when the frame limit ran out, the run is headless or the quit
    // came during the last tick.
    if (_world && !_quitBroadcast) {
        _quitBroadcast = true;
        _world->BroadcastApplicationQuit();
    }
    return QuitSignals::ExitStatus();
}

bool Application::SaveScreenshot(const std::string& path) {
    if (!_renderer) {
        Log::Error("screenshot: no renderer (headless run)");
        return false;
    }
    const int w = Screen::Width(), h = Screen::Height();
    std::vector<uint8_t> pixels = _renderer->ReadScreen(w, h);
    // Alpha is the fourth byte of each pixel: 3, 7, 11 and so on.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the frame is opaque whatever blending left
    return WritePng(path, w, h, pixels);
}

bool Application::Screenshot(const std::string& path, int frames) {
    // At least one frame is run, even for 0 or less, so there is a picture to read. An ordinary
    // quit ends the loop early but still saves the last frame.
    for (int i = 0; i < std::max(frames, 1); ++i)
        if (!Frame()) break;
    if (QuitSignals::Received()) return false;  // stopped before the frame was complete: no picture
    return SaveScreenshot(path);
}

}  // namespace Engine
