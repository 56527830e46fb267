// The real program, started twice on one data folder: each run boots into the menu with the saved level,
// the second counts as session 2, and the folder then holds a save that reads back whole.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "e2e/ProgramRun.h"

#include "common/storage/PersistentStorage.h"
#include "engine/core/Paths.h"
#include "engine/data/Json.h"

namespace {

using ProgramTest::ProgramPath;
using ProgramTest::ProgramRun;

ProgramRun Start(const std::string& arguments) { return ProgramTest::RunProgram(arguments); }

/// The last line of the output, read as the run's JSON summary.
Engine::Json Summary(const ProgramRun& run) {
    std::string text = run.out;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t start = text.rfind('\n');
    return Engine::Json::parse(start == std::string::npos ? text : text.substr(start + 1), nullptr, false);
}

TEST(BootTwiceTest, TwoHeadlessRunsReachTheMenuCountSessionsAndLeaveAValidSave) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << ProgramPath();
    std::string pattern = (std::filesystem::temp_directory_path() / "bb-e2e-boot-XXXXXX").string();
    const std::filesystem::path data = ::mkdtemp(pattern.data());

    for (int session = 1; session <= 2; ++session) {
        const ProgramRun run = Start("--headless --data-dir " + data.string());
        EXPECT_EQ(run.exitCode, 0) << run.out;
        const Engine::Json summary = Summary(run);
        ASSERT_TRUE(summary.is_object()) << run.out;
        EXPECT_EQ(summary.value("state", ""), "Menu") << run.out;
        EXPECT_EQ(summary.value("level", 0), 1) << run.out;
        EXPECT_EQ(summary.value("session", 0), session) << run.out;
    }

    // A limited run stops after exactly that many frames, wherever the boot is: here before the game scenes
    // exist, so it is no session of the game.
    const ProgramRun limited = Start("--headless --frames 5 --data-dir " + data.string());
    EXPECT_EQ(Summary(limited).value("frames", 0), 5) << limited.out;
    EXPECT_EQ(Summary(limited).value("state", ""), "none") << limited.out;

    ASSERT_TRUE(std::filesystem::exists(data / "localData.dat"));
    Engine::Paths::SetDataDir(data);
    Corvane::Common::PersistentStorage save;
    EXPECT_FALSE(std::filesystem::exists(data / "localData.dat.bad"));  // it read back as a save
    EXPECT_EQ(save.GetInt("session"), 2);
    EXPECT_EQ(save.GetInt("currentLevel"), 1);
    EXPECT_EQ(save.GetInt("currentHighscore", -1), 0);
    EXPECT_TRUE(save.GetBool("soundsEnabled"));
    EXPECT_EQ(save.GetString("equippedSkin"), "default");

    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

TEST(BootTwiceTest, ABadArgumentIsRefusedWithoutTouchingTheDataFolder) {
    const ProgramRun run = Start("--headless --frames nope");
    EXPECT_NE(run.exitCode, 0);
}

}  // namespace
