// `bastion-blast --headless --autoplay`: the real program, its boot scene and saved progress.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/ProgramRun.h"
#include "engine/data/Json.h"

namespace {

namespace fs = std::filesystem;
using ProgramTest::ProgramPath;
using ProgramTest::ProgramRun;

ProgramRun Autoplay(const fs::path& dataDir, int levels, int seed) {
    return ProgramTest::RunProgram("--headless --autoplay --levels " + std::to_string(levels) + " --seed " +
                                   std::to_string(seed) + " --data-dir " + dataDir.string());
}

class AutoplayBinary : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        ASSERT_TRUE(fs::exists(ProgramPath())) << ProgramPath() << " is built with the tests";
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
    // The knights on the castles greet each level with bubbles, and the line counts them.
    std::istringstream levels(first.out);
    for (std::string line; std::getline(levels, line);)
        EXPECT_GT(Engine::Json::parse(line).value("emotes", 0), 0) << line;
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

TEST_F(AutoplayBinary, OpensTheLevelMapOnceWhenItsButtonBringsNewsAndCountsIt) {
    // Winning level 5 unlocks the map: back in the menu its button points at itself, the bot opens the map,
    // waits for the camera, closes it and plays on; the visit is counted on the next level's line.
    const ProgramRun run = Autoplay(root / "a", 6, 9);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::vector<std::string> maps;
    for (size_t at = 0; (at = run.out.find("\"map\": ", at)) != std::string::npos; at += 7)
        maps.push_back(run.out.substr(at + 7, 1));
    EXPECT_EQ(maps, (std::vector<std::string>{"0", "0", "0", "0", "0", "1"})) << run.out;
    EXPECT_EQ(run.out.find("\"won\": false"), std::string::npos) << run.out;
}

}  // namespace
