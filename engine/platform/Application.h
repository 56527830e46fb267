// The application shell: opens the window (or none when headless), pumps platform events into Input and the
// World's pause/focus/quit broadcasts, ticks the world and presents frames; also takes screenshots.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Window.h"

namespace Engine {

class RenderSystem;
class World;

/// How the program runs.
enum class AppMode {
    Windowed,   ///< a window on the desktop, real time
    Headless,   ///< no window, no GL, fixed frame step (bots, tests)
    Offscreen,  ///< GL through SDL's offscreen driver, fixed frame step (screenshots, image tests)
};

/// Start-up settings.
struct AppOptions {
    AppMode mode = AppMode::Windowed;  ///< see AppMode
    int width = 540;                   ///< window / offscreen width in points
    int height = 960;                  ///< window / offscreen height
    std::string title = "Bastion Blast";  ///< window title
    float fixedFrameSeconds = 1.0f / 60.0f;  ///< frame length in headless and offscreen runs
    bool printStats = false;           ///< log render statistics once per second (--stats)
};

/// Owns the platform side of a run. One per process.
class Application {
public:
    /// Prepares a run; nothing is opened until Start.
    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Opens the window/context (unless headless) and installs the input and render systems into `world`.
    /// False with Error() set when the platform cannot provide what the mode needs.
    bool Start(World& world);
    /// What went wrong in Start.
    const std::string& Error() const { return _error; }
    /// Handles pending platform events; false once the user or the game asked to quit.
    bool PumpEvents();
    /// One frame: events, world tick, present.
    bool Frame();
    /// Runs frames until quit (or `maxFrames` > 0 frames); returns the process exit code (128 + n after
    /// quit signal n, else 0).
    int Run(int maxFrames = 0);
    /// Writes the last drawn frame as a PNG (offscreen or windowed); false (logged) otherwise.
    bool SaveScreenshot(const std::string& path);
    /// Renders `frames` frames and writes the last one to `path` (the --screenshot mode). Stops early when
    /// the run is asked to quit; false without writing after a quit signal.
    bool Screenshot(const std::string& path, int frames);
    /// The renderer, or nullptr when headless.
    RenderSystem* Renderer() const { return _renderer; }
    /// The window, or nullptr when headless.
    Window* GetWindow() const { return _window.get(); }
    /// Settings.
    const AppOptions& Options() const { return _options; }
    /// True after PumpEvents saw a quit, the world asked for one or a quit signal arrived (QuitSignals).
    bool QuitRequested() const;

private:
    AppOptions _options;
    std::unique_ptr<Window> _window;
    World* _world = nullptr;
    RenderSystem* _renderer = nullptr;
    std::string _error;
    bool _paused = false;
    bool _quit = false;
    bool _quitBroadcast = false;
    unsigned long long _lastTicks = 0;
    double _statsClock = 0.0;
};

}  // namespace Engine
