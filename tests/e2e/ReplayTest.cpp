// --record / --replay / --record-failures on the real program: a bot run plays again from its file with the
// same result lines, and a file that does not match this build, its configuration or itself is refused.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "devtools/ReplayFile.h"
#include "e2e/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Corvane::ReplayFile;
using ProgramTest::ProgramRun;

/// Runs the program with stderr joined to stdout, so refusals can be read.
ProgramRun RunWithErrors(const std::string& arguments) {
    ProgramRun run;
    FILE* pipe = ::popen((ProgramTest::ProgramPath().string() + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int CountLines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

class Replay : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        ASSERT_TRUE(fs::exists(ProgramTest::ProgramPath()));
        std::string pattern = (fs::temp_directory_path() / "bb-replay-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    /// Writes `file` changed by `edit` (re-sealed: its checksum matches again) and returns the replay's run.
    ProgramRun ReplayEdited(const fs::path& file, const std::function<void(ReplayFile&)>& edit) {
        std::string error;
        std::optional<ReplayFile> f = ReplayFile::Load(file, error);
        EXPECT_TRUE(f) << error;
        if (!f) return {};
        edit(*f);
        const fs::path edited = root / "edited.replay.json";
        EXPECT_TRUE(f->Save(edited, error)) << error;
        return RunWithErrors("--replay " + edited.string() + " --headless");
    }
};

TEST_F(Replay, ThreeRecordedLevelsOfACasualBotReplayToTheSameLines) {
    const fs::path file = root / "run.replay.json";
    const ProgramRun recorded = ProgramTest::RunProgram("--headless --autoplay --bot casual --levels 3 --seed 5 --data-dir " +
                                                        (root / "rec").string() + " --record " + file.string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    ASSERT_EQ(CountLines(recorded.out), 3) << recorded.out;
    const std::string saved = ReadText(root / "rec" / "localData.dat");

    const ProgramRun replayed = ProgramTest::RunProgram("--replay " + file.string() + " --headless");
    EXPECT_EQ(replayed.exitCode, 0);
    EXPECT_EQ(replayed.out, recorded.out);  // byte for byte
    EXPECT_EQ(ReadText(root / "rec" / "localData.dat"), saved) << "a replay plays in a folder of its own";
}

TEST_F(Replay, AFileThatDoesNotMatchIsRefusedNamingWhatDiffers) {
    const fs::path file = root / "menu.replay.json";
    // A run without the bot: it stops a few frames after the menu and prints its summary line.
    const ProgramRun recorded = ProgramTest::RunProgram("--headless --seed 3 --data-dir " + (root / "rec").string() +
                                                        " --record " + file.string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    const ProgramRun replayed = ProgramTest::RunProgram("--replay " + file.string() + " --headless");
    EXPECT_EQ(replayed.exitCode, 0);
    EXPECT_EQ(replayed.out, recorded.out);

    struct Case {
        const char* what;
        std::function<void(ReplayFile&)> edit;
        const char* expected;  // part of the refusal
    };
    const Case cases[] = {
        {"configuration edited", [](ReplayFile& f) { f.configDigest = "0000000000000000"; },
         "configuration 'default' is not the one the replay was recorded with"},
        {"other configuration", [](ReplayFile& f) { f.configName = "frenzy"; }, "recorded with configuration 'frenzy'"},
        {"other build", [](ReplayFile& f) { f.build = "0.0+older"; }, "was recorded by build 0.0+older"},
    };
    for (const Case& c : cases) {
        const ProgramRun refused = ReplayEdited(file, c.edit);
        EXPECT_EQ(refused.exitCode, 1) << c.what;
        EXPECT_NE(refused.out.find(c.expected), std::string::npos) << c.what << ": " << refused.out;
        EXPECT_EQ(refused.out.find("{\"state\""), std::string::npos) << c.what << ": no game is played";
    }

    // Damage: a changed byte in the body or a cut-off file.
    std::string text = ReadText(file);
    const size_t at = text.find("\"frames\":");
    ASSERT_NE(at, std::string::npos);
    for (const std::string& damaged : {std::string(text).replace(at + 9, 1, "9"), text.substr(0, text.size() / 2)}) {
        std::ofstream(root / "damaged.json", std::ios::binary) << damaged;
        const ProgramRun refused = RunWithErrors("--replay " + (root / "damaged.json").string() + " --headless");
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.out.find("is damaged"), std::string::npos) << refused.out;
    }
}

TEST_F(Replay, AFailingBotRunLeavesItsReplayWhenAsked) {
    // One frame is far too few to finish a level: the run fails, and its replay is written to the folder.
    const ProgramRun failed = RunWithErrors("--headless --autoplay --levels 1 --seed 2 --frames 30 --data-dir " +
                                            (root / "d").string() + " --record-failures " + (root / "failures").string());
    EXPECT_EQ(failed.exitCode, 1);
    ASSERT_TRUE(fs::exists(root / "failures" / "failed-seed2.replay.json")) << failed.out;
    std::string error;
    EXPECT_TRUE(ReplayFile::Load(root / "failures" / "failed-seed2.replay.json", error)) << error;

    const ProgramRun passed = RunWithErrors("--headless --autoplay --levels 1 --seed 2 --data-dir " + (root / "e").string() +
                                            " --record-failures " + (root / "none").string());
    EXPECT_EQ(passed.exitCode, 0) << passed.out;
    EXPECT_FALSE(fs::exists(root / "none" / "failed-seed2.replay.json"));
}

}  // namespace
