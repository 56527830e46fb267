// The bot's human skills: the seeded error distributions they draw from, the bar-phase arithmetic they tap
// by, and a human bot's run through the real program.
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../boot/ProgramRun.h"
#include "devtools/BotSkill.h"
#include "shooting/QTEbar.h"

namespace {

using namespace Corvane;

struct Moments {
    double mean = 0.0, spread = 0.0;
};

template <class Draw>
Moments Measure(Draw draw, int n) {
    double sum = 0.0, squares = 0.0;
    for (int i = 0; i < n; ++i) {
        const double v = draw();
        sum += v;
        squares += v * v;
    }
    const double mean = sum / n;
    return {mean, std::sqrt(squares / n - mean * mean)};
}

TEST(BotSkill, TimingAndTapErrorsFollowTheModelOfEachSkill) {
    constexpr int kDraws = 40000;
    struct Case {
        BotSkill skill;
        double mean, spread, tapMillimetres;
    };
    // A person stopping a moving cursor: 65 ms of spread and 15 ms late; a good player half of each.
    for (const Case& c : {Case{BotSkill::Casual, 0.015, 0.065, 2.5}, Case{BotSkill::Good, 0.0075, 0.0325, 1.25},
                          Case{BotSkill::Perfect, 0.0, 0.0, 0.0}, Case{BotSkill::Machine, 0.0, 0.0, 0.0}}) {
        SCOPED_TRACE(BotSkillName(c.skill));
        Engine::Rng rng(11);
        HumanError error(c.skill, rng);
        const Moments timing = Measure([&] { return error.TimingError(); }, kDraws);
        // Standard errors at 40000 draws: 0.3 ms on the mean, 0.25 ms on the spread.
        EXPECT_NEAR(timing.mean, c.mean, 0.0015);
        EXPECT_NEAR(timing.spread, c.spread, 0.0015);
        const float width = 1080.0f;
        const Moments tap = Measure([&] { return error.TapError(width).x; }, kDraws);
        const double pixels = c.tapMillimetres / HumanErrorModel::kScreenWidthMillimetres * width;
        EXPECT_NEAR(tap.mean, 0.0, 0.5);
        EXPECT_NEAR(tap.spread, pixels, 0.03 * pixels + 1e-6);
    }
    // The same seed gives the same errors; another seed others.
    Engine::Rng a(5), b(5), c(6);
    HumanError ea(BotSkill::Casual, a), eb(BotSkill::Casual, b), ec(BotSkill::Casual, c);
    int differ = 0;
    for (int i = 0; i < 100; ++i) {
        const float x = ea.TimingError();
        EXPECT_EQ(x, eb.TimingError());
        differ += x != ec.TimingError();
    }
    EXPECT_GT(differ, 90);
}

TEST(BotSkill, NamesReadBackAndUnknownOnesAreRefused) {
    for (BotSkill s : {BotSkill::Machine, BotSkill::Perfect, BotSkill::Good, BotSkill::Casual})
        EXPECT_EQ(ParseBotSkill(BotSkillName(s)), s);
    EXPECT_EQ(ParseBotSkill("expert"), std::nullopt);
    EXPECT_EQ(ParseBotSkill(""), std::nullopt);
}

TEST(BotSkill, TheBarPhaseIsRecoveredFromThePositionAndTheNextCrossingFound) {
    constexpr float kPower = 1.35f, kPi = std::numbers::pi_v<float>;
    // Phases across two swings, with the frame-count estimate a little off either way. At a turn the phase
    // and its mirror show the same position, so there the estimate must be the nearer of the two.
    for (float t = 0.05f; t < 4.0f * kPi; t += 0.37f) {
        if (std::fabs(std::fmod(t, kPi) - kPi / 2) < 0.1f) continue;
        for (float off : {-0.04f, 0.04f}) {
            SCOPED_TRACE("phase " + std::to_string(t) + " estimate off by " + std::to_string(off));
            EXPECT_NEAR(BarPhaseNear(QTEbar::PositionAt(t, kPower), kPower, t + off), t, 2e-3f);
        }
    }
    EXPECT_NEAR(BarPhaseNear(QTEbar::PositionAt(1.55f, kPower), kPower, 1.56f), 1.55f, 2e-3f);
    EXPECT_NEAR(BarPhaseNear(QTEbar::PositionAt(1.59f, kPower), kPower, 1.58f), 1.59f, 2e-3f);
    struct Case {
        float target, from;
    };
    for (const Case& c : {Case{0.0f, 0.3f}, Case{0.5f, 0.0f}, Case{-0.8f, 1.0f}, Case{0.9f, 2.0f}, Case{-0.2f, 5.0f}}) {
        SCOPED_TRACE("target " + std::to_string(c.target) + " from " + std::to_string(c.from));
        const float t = NextBarPhaseAt(c.target, kPower, c.from);
        EXPECT_NEAR(QTEbar::PositionAt(t, kPower), c.target, 1e-3f);
        EXPECT_GE(t, c.from);
        // No earlier crossing was skipped.
        for (float u = c.from; u < t - 0.01f; u += 0.002f)
            EXPECT_GT((QTEbar::PositionAt(c.from, kPower) - c.target) * (QTEbar::PositionAt(u, kPower) - c.target), 0.0f)
                << u;
    }
}

TEST(BotSkill, ACasualBotPlaysALevelRepeatablyAndSaysHowItPlayed) {
    const auto dir = std::filesystem::temp_directory_path() / "bb_bot_skill";
    std::vector<std::string> lines;
    for (int run = 0; run < 2; ++run) {
        std::filesystem::remove_all(dir);
        Testing::ProgramRun program({"--headless", "--autoplay", "--levels", "1", "--level", "2", "--seed", "3", "--bot",
                                     "casual", "--data-dir", dir.string()});
        ASSERT_EQ(program.Wait(120), 0) << program.stderrText;
        lines.push_back(program.stdoutText.substr(0, program.stdoutText.find('\n')));
    }
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_NE(lines[0].find("\"level\": 2"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"skill\": \"casual\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"rounds\": [{\"shots\": "), std::string::npos) << lines[0];
    std::filesystem::remove_all(dir);
}

}  // namespace
