// `bastion-blast --headless --autoplay`: the real program, its boot scene and saved progress.
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

/// The program next to the tests in the build tree.
fs::path Program() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "bastion-blast"; }

struct ProgramRun {
    int exitCode = -1;
    std::string out;
};

ProgramRun Autoplay(const fs::path& dataDir, int levels, int seed) {
    const std::string command = Program().string() + " --headless --autoplay --levels " + std::to_string(levels) +
                                " --seed " + std::to_string(seed) + " --data-dir " + dataDir.string() + " 2>/dev/null";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class AutoplayBinary : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        ASSERT_TRUE(fs::exists(Program())) << Program() << " is built with the tests";
        std::string pattern = (fs::temp_directory_path() / "bb-autoplay-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

TEST_F(AutoplayBinary, PrintsOneLinePerLevelRepeatsForOneSeedAndContinuesFromTheSave) {
    const ProgramRun first = Autoplay(root / "a", 2, 9);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    int lines = 0;
    for (size_t at = 0; (at = first.out.find('\n', at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 2) << first.out;
    for (const char* key : {"\"level\": 1,", "\"won\": ", "\"stars\": ", "\"shots\": ", "\"destruction\": ",
                            "\"coins\": ", "\"seconds\": "})
        EXPECT_NE(first.out.find(key), std::string::npos) << key << " in " << first.out;
    EXPECT_TRUE(fs::exists(root / "a" / "localData.dat"));

    const ProgramRun again = Autoplay(root / "b", 2, 9);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, first.out);  // byte for byte

    // The next run plays on from the saved level: after two wins (or a retry) it is past level 1.
    const ProgramRun next = Autoplay(root / "a", 1, 9);
    EXPECT_EQ(next.exitCode, 0);
    if (first.out.find("\"won\": false") == std::string::npos) {
        EXPECT_EQ(next.out.rfind("{\"level\": 3,", 0), 0u) << next.out;
    }
}

}  // namespace
