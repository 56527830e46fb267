/*
 * Carries one run of the program through one of three modes: a plain run, a recorded run, or a
 * replay. Prepare picks the mode before the game exists, and in a replay it overwrites the command
 * line with the recorded options and restores the player data into a temporary folder. Started
 * then attaches the recorder or the input player, BeforeFrame issues the console lines that are
 * due, and Finish detaches everything, writes or checks the recording and settles the exit code.
 * The recording is filled across these calls, so they must come in this order.
 */
#include "devtools/DevToolsSession.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "boot/CommandLine.h"
#include "boot/ProjectContext.h"
#include "engine/core/Paths.h"
#include "engine/data/Files.h"
#include "engine/devgui/Console.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"

namespace Corvane {

namespace fs = std::filesystem;

namespace {

/// A fresh folder under the system's temporary folder; empty when none could be made.
fs::path MakeReplayDataDir() {
    // mkdtemp replaces the six X characters in place and creates the folder, so the pattern must
    // be a writable string and holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "bastion-blast-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

/// Checks the configuration the run plays against the recorded one.
bool SameConfiguration(GameRunner& runner, const ReplayFile& recorded, std::string& error) {
    OmbrixABManager* ab = runner.Project().FindService<OmbrixABManager>();
    // A missing manager also gives a null configuration, so the return below covers both cases and
    // `ab` can be used after it.
    const std::shared_ptr<GameConfig> config = ab ? ab->GetCurrentConfig() : nullptr;
    if (!config) {
        error = "the replay cannot start: no configuration is current";
        return false;
    }
    if (ab->CurrentTestName() != recorded.configName) {
        error = "the replay was recorded with configuration '" + recorded.configName + "'; this run plays '" +
                ab->CurrentTestName() + "'";
        return false;
    }
    // The name alone is not enough: a configuration can keep its name while its values change, and
    // the recorded inputs would then play against different rules.
    const std::string digest = ReplayFile::ConfigDigest(*config);
    if (digest != recorded.configDigest) {
        error = "configuration '" + recorded.configName + "' is not the one the replay was recorded with (its content digest is " +
                digest + ", the recording's " + recorded.configDigest + ")";
        return false;
    }
    return true;
}

}  // namespace

DevToolsSession::~DevToolsSession() {
    // The observer set in Started captures `this`, so it must leave the global console before this
    // object's members go.
    Engine::Console::Main().SetObserver(nullptr);
    Engine::Console::Main().SetLock({});
    if (!_replayDataDir.empty()) {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(_replayDataDir, ignored);
    }
}

bool DevToolsSession::Prepare(CommandLine& cl, std::string& error) {
    _consoleLines = cl.console;
    _recordPath = cl.record;
    _failuresDir = cl.recordFailures;
    if (!cl.replay.empty()) {
        _replay = ReplayFile::Load(cl.replay, error);
        if (!_replay) return false;
        // The build is compared before any file is restored, so a refused replay leaves no
        // temporary folder behind.
        if (_replay->build != ReplayFile::BuildVersion()) {
            error = "replay " + cl.replay + " was recorded by build " + _replay->build + "; this is build " +
                    ReplayFile::BuildVersion();
            _replay.reset();
            return false;
        }
        _replayDataDir = MakeReplayDataDir();
        if (_replayDataDir.empty()) {
            error = "cannot make a temporary data folder for the replay";
            return false;
        }
        for (const auto& [name, bytes] : _replay->dataFiles) {
            // The name is joined to the temporary folder below, so one with a slash or two dots is
            // refused instead of leading elsewhere.
            if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
                error = "replay " + cl.replay + " names a data file outside its folder: " + name;
                return false;
            }
            if (!Engine::WriteFileAtomic(_replayDataDir / name, bytes, &error)) return false;
        }
        const ReplayRun& run = _replay->run;
        cl.autoplay = run.autoplay;
        cl.levels = run.levels;
        cl.seed = run.seed;
        cl.level = run.level;
        cl.config = run.config;
        cl.ads = run.ads;
        cl.language = run.language;
        cl.bot = run.bot;
        cl.fixedClock = run.fixedClock;
        // A played run stops at its recorded length; a bot's run ends when the bot has played its levels.
        cl.frames = run.autoplay ? run.frames : _replay->input.frames;
        if (run.autoplay) cl.headless = true;
        // Points the run at the restored files, so the replay starts from the recorded player data
        // and not from the player's own.
        cl.dataDir = _replayDataDir.string();
        _consoleLines.clear();  // the recorded lines play at their frames instead
        return true;
    }
    if (_recordPath.empty() && _failuresDir.empty()) return true;
    _recording.build = ReplayFile::BuildVersion();
    _recording.run.autoplay = cl.autoplay;
    _recording.run.levels = cl.levels;
    _recording.run.seed = cl.seed;
    _recording.run.level = cl.level;
    _recording.run.config = cl.config;
    _recording.run.ads = cl.ads;
    _recording.run.language = cl.language;
    _recording.run.bot = cl.bot;
    _recording.run.fixedClock = cl.fixedClock;
    _recording.run.frames = cl.frames;
    const fs::path dataDir = cl.dataDir.empty() ? Engine::Paths::DataDir() : fs::path(cl.dataDir);
    // Takes the player data as it stands before the run changes it. A file that cannot be read
    // gets no entry, so the replay starts without it too.
    for (const std::string& name : ReplayFile::DataFileNames())
        if (std::optional<std::string> bytes = Engine::ReadFile(dataDir / name)) _recording.dataFiles[name] = std::move(*bytes);
    return true;
}

bool DevToolsSession::Started(GameRunner& runner, std::string& error) {
    Engine::Console& console = Engine::Console::Main();
    if (_replay) {
        // This check waits until now because the current configuration comes from the runner's
        // project, which Prepare does not have.
        if (!SameConfiguration(runner, *_replay, error)) return false;
        _player = std::make_unique<Engine::InputPlayer>();
        _player->Start(_replay->input);
        // While the lock is set, BeforeFrame has to send the recorded lines through
        // ExecuteUnlocked.
        console.SetLock("the console is playing a recording; it takes no typed commands");
        return true;
    }
    if (_recordPath.empty() && _failuresDir.empty()) return true;
    if (OmbrixABManager* ab = runner.Project().FindService<OmbrixABManager>())
        if (const std::shared_ptr<GameConfig> config = ab->GetCurrentConfig()) {
            _recording.configName = ab->CurrentTestName();
            _recording.configDigest = ReplayFile::ConfigDigest(*config);
        }
    _recorder = std::make_unique<Engine::InputRecorder>();
    _recorder->Start();
    console.SetObserver([this](const std::string& line) {
        // Stamps the line with the number of frames recorded so far: a line seen after 120 frames
        // is stored with 120, and BeforeFrame issues it once the player has played 120.
        if (_recorder) _recording.console.emplace_back(_recorder->Recording().frames, line);
    });
    return true;
}

void DevToolsSession::BeforeFrame(GameRunner& runner, int) {
    if (_replay && _player) {
        // Several lines can be due before one frame: with lines at 0, 120 and 120, the last two
        // both run when FramesPlayed reaches 120. The index only moves forward, so each line runs
        // once, in recorded order.
        while (_nextConsoleLine < _replay->console.size() && _replay->console[_nextConsoleLine].first <= _player->FramesPlayed()) {
            const Engine::ConsoleResult r = Engine::Console::Main().ExecuteUnlocked(_replay->console[_nextConsoleLine++].second);
            if (!r.ok) std::fprintf(stderr, "bastion-blast: console: %s\n", r.message.c_str());
        }
        return;
    }
    if (!_consoleLinesRan && !_consoleLines.empty() && runner.ReachedMenu()) RunConsoleLines(runner);
}

void DevToolsSession::RunConsoleLines(GameRunner&) {
    // Set before the lines run, so BeforeFrame does not start them a second time.
    _consoleLinesRan = true;
    for (const std::string& line : _consoleLines) {
        const Engine::ConsoleResult r = Engine::Console::Main().Execute(line);
        if (!r.ok) std::fprintf(stderr, "bastion-blast: console: %s\n", r.message.c_str());
    }
}

// Finds a file name not yet taken in the failures folder. Seed 7 gives failed-seed7.replay.json,
// then failed-seed7-1.replay.json and so on up to -9999; a run without a seed is named as seed 1.
// Nothing is returned when all 10000 names exist.
std::optional<fs::path> DevToolsSession::FailurePath() const {
    std::error_code ec;
    fs::create_directories(_failuresDir, ec);
    const std::string stem = "failed-seed" + std::to_string(_recording.run.seed.value_or(1));
    for (int i = 0; i < 10000; ++i) {
        fs::path p = fs::path(_failuresDir) / (stem + (i ? "-" + std::to_string(i) : std::string()) + ".replay.json");
        if (!fs::exists(p, ec)) return p;
    }
    return std::nullopt;
}

int DevToolsSession::Finish(int code) {
    Engine::Console& console = Engine::Console::Main();
    console.SetObserver(nullptr);
    console.SetLock({});
    if (_player) {
        _player->Stop();
        const int recorded = _replay->input.frames;
        // A run that exited with 0 still fails if it played a different number of frames or left
        // inputs over. A code that is already nonzero is passed on unchanged.
        if (code == 0 && (_player->FramesPlayed() != recorded || _player->EventsLeft() > 0)) {
            std::fprintf(stderr, "bastion-blast: the replay did not follow its recording: it ran %d of %d frames, %zu inputs unplayed\n",
                         _player->FramesPlayed(), recorded, _player->EventsLeft());
            return 1;
        }
        return code;
    }
    if (!_recorder) return code;
    _recorder->Stop();
    _recording.input = _recorder->Recording();
    std::string error;
    if (!_recordPath.empty() && !_recording.Save(_recordPath, error)) {
        std::fprintf(stderr, "bastion-blast: the replay was not written: %s\n", error.c_str());
        // A recording that was asked for but not written turns success into 1, but does not hide
        // the run's own failure code.
        return code == 0 ? 1 : code;
    }
    // The failure copy is written in addition to the recording at _recordPath, when both were
    // asked for.
    if (code != 0 && !_failuresDir.empty()) {
        const std::optional<fs::path> path = FailurePath();
        if (!path || !_recording.Save(*path, error)) {
            std::fprintf(stderr, "bastion-blast: the failing run's replay was not written: %s\n", error.c_str());
        } else {
            std::fprintf(stderr, "bastion-blast: the failing run's replay is %s\n", path->string().c_str());
        }
    }
    return code;
}

}  // namespace Corvane
