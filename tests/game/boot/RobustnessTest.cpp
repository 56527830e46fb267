// The real program against bad input: damaged saves, broken assets, bad arguments, a save that
// is not a file, a data folder that cannot be written, no display, and quit signals in every mode. Each case
// ends with its stated status and message and never crashes; the fixtures live in tests/fixtures/robustness.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <csignal>
#include <filesystem>
#include <cstdlib>

#include "ProgramRun.h"
#include "common/storage/PersistentStorage.h"
#include "common/storage/Util.h"
#include "engine/core/Paths.h"
#include "engine/data/Files.h"
#include "fuzz/FuzzReaders.h"
#include "game/common/TempDataDir.h"

namespace {

using Corvane::Testing::ProgramRun;
namespace fs = std::filesystem;

fs::path RobustnessFixture(const std::string& name) {
    return fs::path(BB_SOURCE_ASSETS).parent_path() / "tests" / "fixtures" / "robustness" / name;
}

// The plain save document scrambled as the game writes it.
void WriteSave(const fs::path& folder, const std::string& document) {
    fs::create_directories(folder);
    Fuzz::WriteBytes(folder / "localData.dat", Corvane::Common::Util::XOREncryptOrDecrypt(
                                                   document, Corvane::Common::Util::EffectiveKey(BB_STORAGE_KEY)));
}

// An int read back from the save in `folder` (the data folder is this test's again afterwards).
int SavedInt(const fs::path& folder, const std::string& key) {
    const fs::path previous = Engine::Paths::DataDir();
    Engine::Paths::SetDataDir(folder);
    const int value = Corvane::Common::PersistentStorage().GetInt(key, -999);
    Engine::Paths::SetDataDir(previous);
    return value;
}

// Runs that open GL: Mesa's drivers leave allocations behind at exit, which a sanitizer build would report as
// the program's leaks (and turn into exit status 1). Headless runs keep leak detection.
const std::pair<const std::string, std::string> kGlDriverLeaks{"ASAN_OPTIONS", "detect_leaks=0"};

class Robustness : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(Corvane::Testing::ProgramPath())) << "built with the tests"; }
    fs::path Folder(const std::string& name) const { return temp.Path() / name; }

    Corvane::Common::Testing::TempDataDir temp;
};

TEST_F(Robustness, DamagedSavesAreRepairedOrSetAsideAndTheGameStarts) {
    struct Case {
        const char* fixture;
        const char* message;  // in stderr
        const char* key;      // read back after the run
        int saved;
    };
    const Case cases[] = {
        {"level-zero.json", "currentLevel: stored value 0 is outside 1..1000000", "currentLevel", 1},
        {"level-negative.json", "currentLevel: stored value -5", "currentLevel", 1},
        {"level-int-min.json", "currentLevel: stored value -2147483648", "currentLevel", 1},
        {"level-int-max.json", "currentLevel: stored value 2147483647", "currentLevel", 1000000},
        {"counts-negative.json", "starsCollected: stored value -4", "starsCollected", 0},
        {"counts-negative.json", "session: stored value -3", "session", 1},
        {"counts-negative.json", "currentHighscore: stored value -1", "currentHighscore", 0},
        {"counts-at-int-max.json", "currentHighscore: stored value 2147483647", "session", 2147483647},
        {"counts-at-int-max.json", "", "starsCollected", 2147483647},
        {"nested-20000-deep.json", "localData.dat is not a readable save", "currentLevel", 1},
        {"number-out-of-range.json", "localData.dat is not a readable save", "currentLevel", 1},
        {"sections-copied-into-storage.json", "", "currentLevel", 3},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.key);
        const fs::path data = Folder("save" + std::to_string(n++));
        WriteSave(data, Engine::ReadFile(RobustnessFixture("save_plain") / c.fixture).value());
        ProgramRun run({"--headless", "--data-dir", data.string()});  // until the menu: every service has read
        EXPECT_EQ(run.Wait(120), 0) << run.stderrText;
        EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
        EXPECT_EQ(SavedInt(data, c.key), c.saved);
    }
}

TEST_F(Robustness, ALevelOfZeroInTheSaveStartsTheGameAtLevelOne) {
    const fs::path data = Folder("zero");
    WriteSave(data, Engine::ReadFile(RobustnessFixture("save_plain") / "level-zero.json").value());
    ProgramRun run({"--headless", "--data-dir", data.string()});
    EXPECT_EQ(run.Wait(120), 0) << run.stderrText;
    EXPECT_NE(run.stdoutText.find(R"({"state":"Menu","level":1,)"), std::string::npos) << run.stdoutText;
}

TEST_F(Robustness, ABrokenAssetStopsTheStartWithItsFileAndField) {
    struct Case {
        const char* assetFile;
        const char* fixture;  // nullptr: the file is missing
        const char* message;
    };
    const Case cases[] = {
        {"scenes/Game.json", nullptr, "scenes/Game: /: file not found"},
        {"scenes/Game.json", "scene/name-is-a-number.json", "scenes/Game: /name: expected the scene's name as a string"},
        {"scenes/Game.json", "scene/nested-20000-deep.json", "scenes/Game: /: nested deeper than 256 levels"},
        {"environments/island_meadow.json", "environment/number-out-of-range.json", "environments/island_meadow"},
        {"castles/watchtower.json", "castle/number-out-of-range.json", "castles/watchtower"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Fuzz::ShadowAssets assets(c.assetFile);
        if (c.fixture) assets.Write(Engine::ReadFile(RobustnessFixture(c.fixture)).value());
        ProgramRun run({"--headless", "--data-dir", Folder("asset" + std::to_string(n++)).string()},
                       {{"BASTION_ASSETS", assets.Root().string()}});
        EXPECT_EQ(run.Wait(120), 1) << run.stderrText;
        EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
    }
}

TEST_F(Robustness, BadArgumentsAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--data-dir", ""},
        {"--headless", "--scene", ""},
        {"--headless", "--levels", "3"},
        {"--headless", "--autoplay", "--levels", "0"},
        {"--level", "1000001", "--headless"},
        {"--screenshot", "x.png", "--frames", "0"},
        {"--headless", "--shots", "2"},
        {"--screenshot", "x.png", "--shots", "-1"},
        {"--headless", "--bot", "casual"},
        {"--headless", "--autoplay", "--bot", "expert"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[1] + " " + args[2]);
        ProgramRun run(args);
        EXPECT_EQ(run.Wait(20), 2) << run.stderrText;
        EXPECT_NE(run.stderrText.find("Usage:"), std::string::npos);
    }
}

TEST_F(Robustness, ASceneRunAloneNamesTheServiceItLacksAndFramesZeroMeansNone) {
    for (const char* scene : {"scenes/UI", "scenes/Boot", "scenes/Game"}) {
        SCOPED_TRACE(scene);
        ProgramRun run({"--headless", "--scene", scene, "--frames", "5", "--data-dir", Folder("scene").string()});
        EXPECT_EQ(run.Wait(60), 1) << run.stderrText;
        EXPECT_NE(run.stderrText.find("needs the game's services, which --scene does not provide"), std::string::npos)
            << run.stderrText;
        EXPECT_NE(run.stderrText.find("No binding for"), std::string::npos) << run.stderrText;
    }
    ProgramRun none({"--headless", "--scene", "scenes/showcase", "--frames", "0", "--data-dir", Folder("s").string()});
    EXPECT_EQ(none.Wait(20), 0) << none.stderrText;
    EXPECT_NE(none.stdoutText.find("ran 0 frames of scenes/showcase"), std::string::npos) << none.stdoutText;
}

TEST_F(Robustness, ASaveThatIsNotAFileIsAClearErrorNotAHang) {
    const fs::path data = Folder("fifo");
    fs::create_directories(data);
    ASSERT_EQ(::mkfifo((data / "localData.dat").c_str(), 0644), 0);
    ProgramRun run({"--headless", "--data-dir", data.string()});
    EXPECT_EQ(run.Wait(10), 1) << run.stderrText;
    EXPECT_NE(run.stderrText.find("not a regular file"), std::string::npos) << run.stderrText;
}

TEST_F(Robustness, AHeadlessRunWhoseSavesFailedEndsWithStatusOneAndSaysSoLast) {
    const fs::path data = Folder("unwritable");
    fs::create_directories(data / "localData.dat.tmp");  // every save's temporary file fails to open
    ProgramRun run({"--headless", "--data-dir", data.string()});
    EXPECT_EQ(run.Wait(120), 1) << run.stderrText;
    std::string last = run.stderrText.substr(0, run.stderrText.size() - 1);
    last = last.substr(last.rfind('\n') + 1);
    EXPECT_EQ(last.rfind("bastion-blast: progress was not saved: ", 0), 0u) << run.stderrText;
}

TEST_F(Robustness, AWindowedRunWhoseSavesFailTellsThePlayerOnceAndPlaysOn) {
    const fs::path data = Folder("unwritable-window");
    fs::create_directories(data / "localData.dat.tmp");
    // An offscreen window cannot show the notice box, so the notice goes to stderr: once, however many saves fail.
    ProgramRun run({"--frames", "30", "--data-dir", data.string()}, {{"SDL_VIDEODRIVER", "offscreen"}, kGlDriverLeaks});
    EXPECT_EQ(run.Wait(120), 0) << run.stderrText;
    const std::string notice = "bastion-blast: progress is not being saved: ";
    const size_t first = run.stderrText.find(notice);
    ASSERT_NE(first, std::string::npos) << run.stderrText;
    EXPECT_EQ(run.stderrText.find(notice, first + 1), std::string::npos) << run.stderrText;
}

TEST_F(Robustness, WithoutADisplayTheGameSaysSoAndStops) {
    ProgramRun run({"--data-dir", Folder("nodisplay").string()},
                   {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
    EXPECT_EQ(run.Wait(10), 1) << run.stderrText;
    EXPECT_LT(run.SecondsToExit(), 2.0);
    EXPECT_NE(run.stderrText.find("--headless"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << run.stderrText;
}

TEST_F(Robustness, TwoHeadlessRunsLeaveASaveOfTheSameSize) {
    const fs::path data = Folder("twice");
    std::uintmax_t sizes[2] = {0, 0};
    for (std::uintmax_t& size : sizes) {
        ProgramRun run({"--headless", "--data-dir", data.string()});
        ASSERT_EQ(run.Wait(120), 0) << run.stderrText;
        size = fs::file_size(data / "localData.dat");
    }
    EXPECT_EQ(sizes[0], sizes[1]);
}

// A quit must come within a second. An unoptimised sanitizer build runs several times slower (its exit alone
// checks the whole heap for leaks), so there the bound only tells a prompt quit from one that hangs.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kQuitWithin = 5.0;
#else
constexpr double kQuitWithin = 1.0;
#endif

TEST_F(Robustness, QuitSignalsSaveAndStopEveryModeWithinASecond) {
    struct Mode {
        const char* name;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        const char* ready;  // stdout text after which the signal is sent
    };
    const Mode modes[] = {
        {"headless bot", {"--headless", "--autoplay", "--levels", "100", "--seed", "4"}, {}, "{\"level\": 1,"},
        {"offscreen window", {"--frames", "1000000"}, {{"SDL_VIDEODRIVER", "offscreen"}, kGlDriverLeaks}, ""},
        {"screenshot", {"--screenshot", "", "--frames", "1000000"}, {kGlDriverLeaks}, ""},
    };
    for (const Mode& mode : modes) {
        for (int signal : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(std::string(mode.name) + (signal == SIGINT ? " SIGINT" : " SIGTERM"));
            const fs::path data = Folder(std::string(mode.name) + std::to_string(signal));
            std::vector<std::string> args = mode.args;
            for (std::string& a : args)
                if (a.empty()) a = (data.string() + ".png");
            args.insert(args.end(), {"--data-dir", data.string()});
            ProgramRun run(args, mode.env);
            if (*mode.ready) {
                ASSERT_TRUE(run.WaitForOutput(mode.ready, 120)) << run.stderrText;
            } else {
                // Running frames once the boot scene has saved the session (other saves come earlier, and a
                // sanitizer build loads the scenes for well over ten seconds).
                for (int i = 0; i < 4800 && SavedInt(data, "session") < 1; ++i) ::usleep(25000);
                ::usleep(500000);
            }
            run.Send(signal);
            EXPECT_EQ(run.Wait(10), 128 + signal) << run.stderrText;
            EXPECT_LT(run.SecondsToExit(), kQuitWithin);
            // The quit-time save holds the last level the bot finished.
            if (*mode.ready) {
                int lastLevel = 0;
                bool lastWon = false;
                for (size_t at = run.stdoutText.find("{\"level\": "); at != std::string::npos;
                     at = run.stdoutText.find("{\"level\": ", at + 1)) {
                    lastLevel = std::atoi(run.stdoutText.c_str() + at + 10);
                    lastWon = run.stdoutText.compare(run.stdoutText.find("\"won\": ", at) + 7, 4, "true") == 0;
                }
                ASSERT_GT(lastLevel, 0);
                EXPECT_GE(SavedInt(data, "currentLevel"), lastWon ? lastLevel + 1 : lastLevel);
            } else {
                EXPECT_GE(SavedInt(data, "session"), 1);
            }
        }
    }
}

}  // namespace
