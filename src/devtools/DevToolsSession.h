// The developer tools around one run of the program: console lines given on the command line, input
// recordings (--record, --record-failures) and replays (--replay).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boot/GameRunner.h"
#include "devtools/ReplayFile.h"
#include "engine/platform/InputRecording.h"

namespace Corvane {

struct CommandLine;

/// Installed as the runs' observer for the whole program. Console lines from the command line run, in
/// order, before the first frame after the game has reached its menu. A recording starts before the first
/// frame and is written when the program ends; a replay restores the recorded run's options and player data
/// in a temporary folder, refuses a build or configuration that does not match, and feeds the recorded
/// inputs and console lines back at their frames.
class DevToolsSession final : public RunObserver {
public:
    /// Reads what the command line asks for; for a replay, loads the file and rewrites `commandLine` into
    /// the recorded run. False with `error` set when the file cannot be used.
    bool Prepare(CommandLine& commandLine, std::string& error);
    /// Restores nothing and removes the replay's temporary folder.
    ~DevToolsSession() override;

    bool Started(GameRunner& runner, std::string& error) override;
    void BeforeFrame(GameRunner& runner, int frame) override;
    /// The program ends with `code`: writes the recording when asked (a failure's when --record-failures
    /// names a folder) and returns the exit code.
    int Finish(int code);

    /// True while a replay plays.
    bool Replaying() const { return _replay.has_value(); }

private:
    void RunConsoleLines(GameRunner& runner);
    std::optional<std::filesystem::path> FailurePath() const;

    std::vector<std::string> _consoleLines;
    bool _consoleLinesRan = false;
    std::string _recordPath;
    std::string _failuresDir;
    std::unique_ptr<Engine::InputRecorder> _recorder;
    ReplayFile _recording;
    std::optional<ReplayFile> _replay;
    std::unique_ptr<Engine::InputPlayer> _player;
    size_t _nextConsoleLine = 0;
    std::filesystem::path _replayDataDir;
};

}  // namespace Corvane
