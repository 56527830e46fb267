// The bot plays through the real input path: it wins and loses levels, reports each, and repeats exactly
// for one seed.
#include "ShootingFixture.h"

#include <vector>

#include "devtools/AutoPlayer.h"
#include "engine/data/Json.h"

namespace shooting_e2e {
namespace {

std::vector<std::string> PlayLevels(uint64_t seed, int levels, CannonballsCount budget, float aimError = 0.04f) {
    GameHarness game;
    game.budget = budget;
    game.Boot();
    AutoPlayerOptions options;
    options.levels = levels;
    options.seed = seed;
    options.aimError = aimError;
    AutoPlayer& bot = AutoPlayer::Attach(game.world, game.context->GetContainer(), options);
    std::vector<std::string> lines;
    bot.onLevelFinished = [&](const AutoPlayResult& r) { lines.push_back(r.ToJson()); };
    for (int frame = 0; frame < 60 * 60 * 10 && !game.world.QuitRequested(); ++frame) game.Frames(1);
    EXPECT_FALSE(bot.Failed());
    EXPECT_EQ(bot.LevelsFinished(), levels);
    return lines;
}

TEST(Autoplay, PlaysLevelsAndRepeatsForOneSeed) {
    const std::vector<std::string> first = PlayLevels(5, 2, {6, 4, 2});
    ASSERT_EQ(first.size(), 2u);
    for (const std::string& line : first) {
        EXPECT_NE(line.find("\"won\": true"), std::string::npos) << line;
        EXPECT_NE(line.find("\"shots\": "), std::string::npos);
    }
    EXPECT_NE(first[0].find("\"level\": 1,"), std::string::npos) << first[0];
    EXPECT_NE(first[1].find("\"level\": 2,"), std::string::npos) << first[1];
    EXPECT_EQ(PlayLevels(5, 2, {6, 4, 2}), first);
}

TEST(Autoplay, ALostLevelIsReportedAndRetried) {
    // One cannonball and a shaky hand: some attempts miss. Every attempt is one line, the bot takes the
    // revive the game-over panel offers (more cannonballs for a video), and a lost level is played again.
    const std::vector<std::string> lines = PlayLevels(11, 6, {1, 1, 1}, 0.6f);
    ASSERT_EQ(lines.size(), 6u);
    int losses = 0, level = 1;
    for (const std::string& text : lines) {
        const Engine::Json line = Engine::Json::parse(text);
        EXPECT_EQ(line["level"], level) << text;
        if (!line["won"].get<bool>()) {
            ++losses;
            EXPECT_EQ(line["stars"], 0) << text;
            EXPECT_GT(line["shots"].get<int>(), 1) << "the revive's cannonballs were fired: " << text;
        } else {
            ++level;
        }
    }
    EXPECT_GT(losses, 0);
}

TEST(Autoplay, ABotWaitingOnAScreenItCannotAnswerStopsAndSaysSo) {
    // The menu's play button is gone: the bot can only wait. It gives up once no level started or ended
    // for its level time and a minute, instead of keeping a long run alive for ever.
    GameHarness game;
    game.Boot();
    ASSERT_NE(game.playButton, nullptr);
    game.playButton->GetGameObject().SetActive(false);
    AutoPlayerOptions options;
    options.levels = 1;
    options.levelTimeout = 5.0f;
    AutoPlayer& bot = AutoPlayer::Attach(game.world, game.context->GetContainer(), options);
    int frames = 0;
    for (; frames < 60 * 120 && !game.world.QuitRequested(); ++frames) game.Frames(1);
    EXPECT_TRUE(bot.Failed());
    EXPECT_TRUE(game.world.QuitRequested());
    EXPECT_EQ(bot.LevelsFinished(), 0);
    EXPECT_GE(frames, 60 * 60) << "it waited at least a minute beyond the level time";
}

}  // namespace
}  // namespace shooting_e2e
