// `--screenshot --shots K` on a level the bot wins before its K-th shot: the picture shows the level's end
// screen, not the fade into the next level that the run used to stop in.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "e2e/ProgramRun.h"

namespace {

TEST(ScreenshotAfterShots, ALevelWonEarlyIsPicturedOnItsCompletionScreen) {
    ASSERT_TRUE(std::filesystem::exists(ProgramTest::ProgramPath())) << ProgramTest::ProgramPath();
    std::string pattern = (std::filesystem::temp_directory_path() / "bb-e2e-shots-XXXXXX").string();
    const std::filesystem::path data = ::mkdtemp(pattern.data());
    const std::filesystem::path picture = data / "end.png";

    // Level 4 falls to the machine bot's first shot; nine shots can never be fired.
    const ProgramTest::ProgramRun run = ProgramTest::RunProgram("--screenshot " + picture.string() +
                                                                " --level 4 --shots 9 --frames 240 --seed 1 --data-dir " +
                                                                (data / "save").string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The bot stops on the end screen, before the continue that reports the level.
    EXPECT_EQ(run.out.find("\"level\""), std::string::npos) << run.out;

    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(picture.string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << picture;
    // The completion panel is a light card across the middle of the screen; the fade is near black there.
    long light = 0, samples = 0;
    for (int y = h * 3 / 10; y < h * 7 / 10; y += 4)
        for (int x = w / 5; x < w * 4 / 5; x += 4, ++samples) {
            const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
            if (p[0] > 200 && p[1] > 180 && p[2] > 140) ++light;
        }
    stbi_image_free(px);
    EXPECT_GT(light, samples / 3) << light << " light samples of " << samples;
    std::filesystem::remove_all(data);
}

}  // namespace
