// --size: the screen shape a run lays its interface out for, and the shapes it refuses.
#include <gtest/gtest.h>

#include "boot/CommandLine.h"

namespace {

// Feeds argument lists straight to the parser: one WIDTHxHEIGHT pair must come back as two
// numbers, and malformed sizes must give no result.
TEST(CommandLineSize, TakesWidthByHeightAndRefusesWhatIsNoScreen) {
    std::string error;
    const auto tablet = Corvane::CommandLine::Parse({"--screenshot", "a.png", "--size", "1536x2048"}, error);
    ASSERT_TRUE(tablet) << error;
    EXPECT_EQ(tablet->width, 1536);
    EXPECT_EQ(tablet->height, 2048);
    const auto plain = Corvane::CommandLine::Parse({"--headless"}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->width, 0) << "without --size the default window stays";
    // In order: no separator, no height, no width, a zero side, a height above what is accepted,
    // letters, a negative side.
    for (const char* bad : {"1080", "1080x", "x1920", "0x1920", "1080x99999", "axb", "-5x100"}) {
        // Cleared so that a message left by the previous entry cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(Corvane::CommandLine::Parse({"--size", bad}, error)) << bad;
        EXPECT_NE(error.find("--size"), std::string::npos) << bad;
    }
    EXPECT_FALSE(Corvane::CommandLine::Parse({"--size"}, error));
}

}  // namespace
