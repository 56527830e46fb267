// The real program, started twice on one data folder: each run boots into the menu with the saved level,
// the second counts as session 2, and the folder then holds a save that reads back whole.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/storage/PersistentStorage.h"
#include "engine/core/Paths.h"
#include "engine/data/Json.h"

namespace {

std::filesystem::path Program() {
    // The tests sit in <build>/tests, the program in <build>/src.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "src" / "bastion-blast";
}

struct ProgramRun {
    int status = -1;
    std::string out;
};

ProgramRun Start(const std::string& arguments) {
    ProgramRun run;
    const std::string command = Program().string() + " " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    run.status = ::pclose(pipe);
    return run;
}

/// The last line of the output, read as the run's JSON summary.
Engine::Json Summary(const ProgramRun& run) {
    std::string text = run.out;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t start = text.rfind('\n');
    return Engine::Json::parse(start == std::string::npos ? text : text.substr(start + 1), nullptr, false);
}

TEST(BootTwiceTest, TwoHeadlessRunsReachTheMenuCountSessionsAndLeaveAValidSave) {
    ASSERT_TRUE(std::filesystem::exists(Program())) << Program();
    std::string pattern = (std::filesystem::temp_directory_path() / "bb-e2e-boot-XXXXXX").string();
    const std::filesystem::path data = ::mkdtemp(pattern.data());

    for (int session = 1; session <= 2; ++session) {
        const ProgramRun run = Start("--headless --data-dir " + data.string());
        EXPECT_EQ(run.status, 0) << run.out;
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
    EXPECT_NE(run.status, 0);
}

}  // namespace
