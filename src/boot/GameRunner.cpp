#include "boot/GameRunner.h"

#include <cstdio>
#include <exception>

#include "boot/BootStrapper.h"
#include "boot/CommandLine.h"
#include "boot/ProjectContext.h"
#include "boot/SessionManager.h"
#include "common/localization/LocalizationManager.h"
#include "common/storage/PersistentStorage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/devgui/DevGui.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/QuitSignals.h"
#include "engine/tween/TweenManager.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "progression/SaveManager.h"

namespace Corvane {
namespace {
/// The application shell as a frame source.
class ApplicationFrames final : public FrameSource {
public:
    explicit ApplicationFrames(Engine::Application& app) : _app(app) {}
    bool NextFrame() override { return _app.Frame(); }

private:
    Engine::Application& _app;
};

Engine::AppMode ModeOf(const CommandLine& cl) {
    if (cl.headless) return Engine::AppMode::Headless;
    return cl.screenshot.empty() ? Engine::AppMode::Windowed : Engine::AppMode::Offscreen;
}
}  // namespace

GameRunner::GameRunner(const CommandLine& commandLine)
    : _commandLine(std::make_unique<CommandLine>(commandLine)), _world(std::make_unique<Engine::World>()) {}

GameRunner::~GameRunner() {
    // Services first (they may still talk to scene objects), then the platform, then the world.
    _project.reset();
    _app.reset();
    _world.reset();
    // Cached assets (fonts among them) go while the libraries they were loaded with are still up, also
    // after a start that failed half-way.
    Engine::Resources::Clear();
    if (_forcedBefore) OmbrixABManager::ForceForRun(*_forcedBefore);  // the next run in this process starts as before
}

bool GameRunner::Start() {
    const CommandLine& cl = *_commandLine;
    Engine::AppOptions options;
    options.mode = ModeOf(cl);
    options.printStats = cl.stats;
    if (cl.width > 0 && cl.height > 0) {
        options.width = cl.width;
        options.height = cl.height;
    }
    _app = std::make_unique<Engine::Application>(options);
    if (!_app->Start(*_world)) {
        _error = _app->Error();
        return false;
    }
    Engine::World& world = *_world;
    Engine::TweenManager::Of(world);
    Engine::PhysicsWorld::Of(world);
    Engine::AudioSystemSettings audio;
    audio.openDevice = options.mode == Engine::AppMode::Windowed;
    world.AddSystem<Engine::AudioSystem>(audio);
    world.AddSystem(Engine::Haptics::ForPlatform(options.mode != Engine::AppMode::Windowed), typeid(Engine::Haptics));
    Engine::DevGui::Install(world);  // the developer console and panels: hidden until the console key opens them
    Common::LocalizationManager::SetRunLanguage(cl.language.empty() ? std::nullopt
                                                                    : Common::LocalizationManager::ParseLanguage(cl.language));

    try {
        // --config forces the run's configuration; without it a name forced before the run stays.
        if (!cl.config.empty()) {
            _forcedBefore = OmbrixABManager::RunConfigName();
            OmbrixABManager::ForceForRun(cl.config);
        }
        _project = std::make_unique<ProjectContext>(world);
        if (cl.level)
            if (SaveManager* save = _project->GetContainer().TryResolve<SaveManager>()) save->SetCurrentLevel(*cl.level);
        std::string error;
        if (!Engine::SceneLoader::Load(world, "scenes/Boot", &error)) {
            _error = "cannot load the boot scene: " + error;
            return false;
        }
    } catch (const std::exception& e) {
        _error = e.what();
        return false;
    }
    return !s_observer || s_observer->Started(*this, _error);
}

std::optional<GameState> GameRunner::CurrentGameState() {
    GameManager* game = _project ? _project->FindService<GameManager>() : nullptr;
    if (!game) return std::nullopt;
    return game->gameState;
}

bool GameRunner::ReachedMenu() {
    // The boot sequence is over, a level is loaded and the level manager has put the game in the menu.
    LevelManager* level = _project ? _project->FindService<LevelManager>() : nullptr;
    return BootStrapper::IsDone() && level && level->currentBuilding() && CurrentGameState() == GameState::Menu;
}

int GameRunner::Run(FrameSource& frames) {
    const CommandLine& cl = *_commandLine;
    const bool untilMenu = cl.headless && cl.frames < 0;
    int afterMenu = -1;
    for (int frame = 0;; ++frame) {
        if (cl.frames >= 0 && frame >= cl.frames) break;
        if (untilMenu) {
            if (afterMenu < 0 && ReachedMenu()) afterMenu = 0;
            if (afterMenu >= 0 && afterMenu++ >= kFramesAfterMenu) break;
            if (afterMenu < 0 && frame >= kBootFrameLimit) {
                std::fprintf(stderr, "bastion-blast: the game did not reach the menu in %d frames\n", kBootFrameLimit);
                _world->BroadcastApplicationQuit();
                return 1;
            }
        }
        if (s_observer) s_observer->BeforeFrame(*this, frame);
        // Checked here, not only by the application shell: a bot or a test may drive the world directly.
        if (Engine::QuitSignals::Received() || !frames.NextFrame()) break;
        if (!cl.headless && cl.screenshot.empty()) NoticeLostProgress();
    }
    _world->BroadcastApplicationQuit();  // the store saves here
    return Engine::QuitSignals::ExitStatus();
}

int GameRunner::Run() {
    ApplicationFrames frames(*_app);
    const CommandLine& cl = *_commandLine;
    if (!cl.screenshot.empty()) {
        const bool written = _app->Screenshot(cl.screenshot, cl.frames < 0 ? 60 : cl.frames);
        _world->BroadcastApplicationQuit();
        if (const int status = Engine::QuitSignals::ExitStatus()) return status;
        return written ? 0 : 1;
    }
    return Run(frames);
}

bool GameRunner::SaveScreenshot(const std::string& path, int frames) {
    return _app && _app->Screenshot(path, frames);
}

std::string GameRunner::LostProgress() {
    Common::PersistentStorage* storage = _project ? _project->FindService<Common::PersistentStorage>() : nullptr;
    return storage ? storage->SaveError() : std::string();
}

void GameRunner::NoticeLostProgress() {
    if (_lostProgressNoticed) return;
    const std::string lost = LostProgress();
    if (lost.empty()) return;
    // Once per run: the store keeps trying with every later save, and the notice would only repeat itself.
    _lostProgressNoticed = true;
    // The player reads it in their language; the reason itself is the system's own message.
    auto* texts = _project ? _project->FindService<Common::LocalizationManager>() : nullptr;
    std::string text = texts ? texts->GetLocalizedText("LOC_PROGRESS_NOT_SAVED_TEXT", std::string()) : std::string();
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, lost);
    const std::string title = texts ? texts->GetLocalizedText("LOC_PROGRESS_NOT_SAVED", std::string()) : std::string();
    Engine::Window* window = _app ? _app->GetWindow() : nullptr;
    if (text.empty() || !window || !window->ShowNotice(title, text))
        std::fprintf(stderr, "bastion-blast: progress is not being saved: %s\n", lost.c_str());
}

int GameRunner::ExitStatus(int code) {
    const std::string lost = LostProgress();
    if (lost.empty() || !_commandLine->headless) return code;
    std::fprintf(stderr, "bastion-blast: progress was not saved: %s\n", lost.c_str());
    return code == 0 ? 1 : code;
}

std::string GameRunner::Summary() {
    const std::optional<GameState> state = CurrentGameState();
    const char* stateName = !state ? "none"
                            : *state == GameState::Menu     ? "Menu"
                            : *state == GameState::Gameplay ? "Gameplay"
                                                            : "GameOver";
    LevelManager* level = _project ? _project->FindService<LevelManager>() : nullptr;
    SessionManager* session = _project ? _project->FindService<SessionManager>() : nullptr;
    return std::string("{\"state\":\"") + stateName + "\",\"level\":" + std::to_string(level ? level->loadedLevel : 0) +
           ",\"session\":" + std::to_string(session ? session->GetCurrentSession() : 0) +
           ",\"frames\":" + std::to_string(_world->GetTime().frameCount) + "}";
}

int RunGame(const CommandLine& commandLine) {
    GameRunner runner(commandLine);
    if (!runner.Start()) {
        std::fprintf(stderr, "bastion-blast: %s\n", runner.Error().c_str());
        return 1;
    }
    const int code = runner.Run();
    if (commandLine.headless) std::printf("%s\n", runner.Summary().c_str());
    std::fflush(stdout);
    return runner.ExitStatus(code);
}

}  // namespace Corvane
