// Runs the game from the boot scene: the world, its engine systems, the project context and the frame loop.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/GameState.h"

namespace Engine {
class Application;
class World;
}  // namespace Engine

namespace Corvane {

struct CommandLine;
class ProjectContext;
class GameRunner;

/// Where frames come from. The application shell drives them today (real time in a window, a fixed step
/// headless and offscreen); a bot or a test can supply its own.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    /// Runs one frame; false once the program should stop.
    virtual bool NextFrame() = 0;
};

/// Follows runs from outside the game (the developer tools: console lines given on the command line,
/// input recordings and replays). One is installed for the whole process with GameRunner::SetObserver.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    /// The composition is built and the boot scene loaded, before the first frame; false (with `error`)
    /// stops the start.
    virtual bool Started(GameRunner& runner, std::string& error) = 0;
    /// Before frame `frame` (0-based) of the run's loop.
    virtual void BeforeFrame(GameRunner& runner, int frame) = 0;
};

/// One run of the game. Owns, in order of destruction: the project context, the application shell, the
/// world; so services go before the platform and the platform before the scenes' world.
class GameRunner {
public:
    /// Frames run after the menu is reached in a headless run without a frame limit.
    static constexpr int kFramesAfterMenu = 10;
    /// Headless runs that never reach the menu stop after this many frames.
    static constexpr int kBootFrameLimit = 3600;

    /// Prepares the run described by the command line (mode, frame limit, start level).
    explicit GameRunner(const CommandLine& commandLine);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    /// Starts the platform, composes the program and loads the boot scene; false with Error() set when one
    /// of them fails.
    bool Start();
    /// Runs frames from `frames` until it stops, the world quits, a quit signal arrives, the frame limit is
    /// reached or (headless, without a limit) the menu has been shown for a few frames. Ends with the
    /// application's quit (the store saves); returns 128 + n after quit signal n.
    int Run(FrameSource& frames);
    /// Runs with the application shell as the frame source (and writes the screenshot when asked).
    int Run();
    /// Draws `frames` more frames offscreen and writes the last one to `path`; false when it could not.
    bool SaveScreenshot(const std::string& path, int frames);
    /// The process exit status of a run whose frames ended with `code`: a headless run whose latest save
    /// failed ends with 1 and a last line on stderr saying so (a windowed game tells the player instead).
    int ExitStatus(int code);
    /// Why the latest save failed; empty when the progress is on disk.
    std::string LostProgress();

    /// What went wrong in Start.
    const std::string& Error() const { return _error; }
    /// The world.
    Engine::World& GetWorld() { return *_world; }
    /// The composition (valid after Start).
    ProjectContext& Project() { return *_project; }
    /// The game state, once the game scenes exist.
    std::optional<GameState> CurrentGameState();
    /// A one-line JSON summary of the run: state, loaded level, session, frames.
    std::string Summary();
    /// True once the boot sequence is over and the game shows its menu with a level loaded.
    bool ReachedMenu();
    /// Installs the observer of every later run (nullptr removes it).
    static void SetObserver(RunObserver* observer) { s_observer = observer; }

private:
    static inline RunObserver* s_observer = nullptr;
    // In a window: tells the player, once, that saving fails.
    void NoticeLostProgress();

    std::unique_ptr<CommandLine> _commandLine;
    std::unique_ptr<Engine::World> _world;
    std::unique_ptr<Engine::Application> _app;
    std::unique_ptr<ProjectContext> _project;
    std::string _error;
    std::optional<std::string> _forcedBefore;  ///< the run configuration before --config replaced it
    bool _lostProgressNoticed = false;
};

/// The game's entry for every mode that is not a single-scene check: returns the process exit code.
int RunGame(const CommandLine& commandLine);

}  // namespace Corvane
