// Coins through the real program: the balance one run leaves is the balance the next one reads, and with
// perks on, the bot buys perk levels and each level's line reports the coins earned and the balance after it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/storage/PersistentStorage.h"
#include "e2e/ProgramRun.h"
#include "engine/core/Paths.h"
#include "engine/data/Json.h"

namespace {

namespace fs = std::filesystem;

// The two amounts the tests take from one printed level line.
struct LevelLine {
    int coins = 0, balance = 0;
};

// Collects the level lines in printed order. Parsing runs without exceptions, so a line that is
// not JSON yields a value that is no object and is skipped. A level line that fails to parse
// therefore shows up as a wrong count in the callers' size checks.
std::vector<LevelLine> Lines(const std::string& out) {
    std::vector<LevelLine> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const Engine::Json json = Engine::Json::parse(line, nullptr, false);
        if (json.is_object() && json.contains("balance"))
            lines.push_back({json.value("coins", -1), json.value("balance", -1)});
    }
    return lines;
}

// Gives each test its own temporary data folder, shared by all the runs within that test, so a
// second Play continues from the first one's save.
class CoinsAcrossRuns : public ::testing::Test {
protected:
    fs::path data;
    void SetUp() override {
        ASSERT_TRUE(fs::exists(ProgramTest::ProgramPath()));
        std::string pattern = (fs::temp_directory_path() / "bb-coins-XXXXXX").string();
        // mkdtemp replaces the X's inside the buffer, which is why the pattern is a named,
        // writable string.
        data = ::mkdtemp(pattern.data());
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    // The extra arguments are appended as they are, so they must begin with a space.
    ProgramTest::ProgramRun Play(int levels, int seed, const std::string& extra = "") {
        return ProgramTest::RunProgram("--headless --autoplay --levels " + std::to_string(levels) + " --seed " +
                                       std::to_string(seed) + " --data-dir " + data.string() + extra);
    }
};

TEST_F(CoinsAcrossRuns, TheBalanceAfterOneRunIsTheBalanceTheNextReads) {
    const ProgramTest::ProgramRun first = Play(2, 5);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const std::vector<LevelLine> played = Lines(first.out);
    ASSERT_EQ(played.size(), 2u) << first.out;
    // The default configuration has no perks: every coin earned stays.
    EXPECT_EQ(played[0].balance, 100 + played[0].coins);
    // Each balance builds on the one before: after 150, a level earning 30 must print 180.
    EXPECT_EQ(played[1].balance, played[0].balance + played[1].coins);

    const ProgramTest::ProgramRun second = Play(1, 5);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    const std::vector<LevelLine> next = Lines(second.out);
    ASSERT_EQ(next.size(), 1u) << second.out;
    EXPECT_EQ(next[0].balance, played[1].balance + next[0].coins);

    // The folder is set before the storage is constructed, so that it reads the save the runs
    // left.
    Engine::Paths::SetDataDir(data);
    Corvane::Common::PersistentStorage save;
    EXPECT_EQ(save.GetInt("currency", -1), next[0].balance);
}

TEST_F(CoinsAcrossRuns, WithPerksTheBotSpendsItsCoinsOnUpgrades) {
    const ProgramTest::ProgramRun run = Play(2, 3, " --config incremental");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<LevelLine> played = Lines(run.out);
    ASSERT_EQ(played.size(), 2u) << run.out;
    int balance = 100, spent = 0;
    for (const LevelLine& level : played) {
        EXPECT_GT(level.coins, 0) << run.out;
        EXPECT_LE(level.balance, balance + level.coins) << run.out;  // coins only leave through purchases
        // Whatever is missing from the expected sum was spent: 100 plus 40 earned with 90 printed
        // means 50 went on perks.
        spent += balance + level.coins - level.balance;
        balance = level.balance;
    }
    EXPECT_GT(spent, 0) << run.out;

    Engine::Paths::SetDataDir(data);
    Corvane::Common::PersistentStorage save;
    int levelsBought = 0;
    // Perks start at level 1, so a saved level of 3 counts as two purchases and a perk absent from
    // the save adds none. This confirms from the save what the printed balances showed as
    // spending.
    for (const char* perk : {"Power", "Radius", "BonusCoins", "IdleCoins"})
        levelsBought += save.GetInt(std::string(perk) + "PerkLevel", 1) - 1;
    EXPECT_GT(levelsBought, 0);
    EXPECT_EQ(save.GetInt("currency", -1), balance);
}

}  // namespace
