// Analytics: every event of a scripted level with its exact name and properties, the pending map carried
// by "Level End", the file format, torn lines and rotation.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/publisher/PublisherTestWorld.h"
#include "publisher/OmbrixSdk.h"
#include "publisher/PublisherClock.h"
#include "publisher/ads/RewardedVideoOffer.h"
#include "publisher/analytics/OmbrixAnalyticsManager.h"

namespace {

using namespace Corvane;
using PublisherTesting::Event;
using PublisherTesting::PublisherWorld;
using nlohmann::json;

// Drops one exact name only, so the SDK's game events and a possible "Rewarded Video Unavailable"
// stay in the comparison.
std::vector<Event> WithoutSdkBookkeeping(const std::vector<Event>& all) {
    return PublisherTesting::Where(all, [](const Event& e) { return e.name != "Rewarded Video Shown"; });
}

// Compares the complete event list, so an additional, missing or reordered event fails the test
// just as a wrong property does.
TEST(Analytics, AScriptedWinAVideoAndALossWriteTheirEvents) {
    PublisherWorld w(AdsPolicy::Fill);
    w.Boot();
    RewardedVideoOffer& offer = w.Get<RewardedVideoOffer>();
    w.Win();
    // The next video's chance carries the level end's two values; the one after only its own.
    ASSERT_TRUE(offer.Chance(RewardedPlacements::Spin));
    // The callback may be empty: the video still runs through, and its start and watched events
    // are written.
    offer.Show(RewardedPlacements::Spin, nullptr);
    // Level 2 is lost: every cannonball missed.
    w.NextLevel();
    w.game.config->bulletsForRewarded = 0;
    w.Lose();
    w.gameOver->OnButtonClicked();  // no revive: retry
    w.Seconds(0.5f);

    const json start1 = {{"status", "Start"}, {"progression01", "GAME"}, {"progression02", "LEVEL1"}};
    // Each finished level ends with the same three events in the same order: "Game Finished",
    // "Level End" and the progression result. For the lost level they come after the revive
    // chance, because the loss is final only once the offer is settled.
    const std::vector<Event> expected = {
        {"Game Started", json::object()},
        {"Progression", start1},
        {"Game Finished", {{"levelComplete", true}, {"score", 0}}},
        {"Level End", {{"level number", 1}, {"level passed", true}}},
        {"Progression", {{"status", "Complete"}, {"progression01", "GAME"}, {"progression02", "LEVEL1"}, {"score", 0}}},
        {"RV Chance", {{"placement", "spin"}, {"level number", 1}, {"level passed", true}}},
        {"RV Started", {{"placement", "spin"}}},
        {"RV Watched", {{"placement", "spin"}}},
        {"Game Started", json::object()},
        {"Progression", {{"status", "Start"}, {"progression01", "GAME"}, {"progression02", "LEVEL2"}}},
        {"RV Chance", {{"placement", "revive"}, {"bossLevel", false}}},
        {"Game Finished", {{"levelComplete", false}, {"score", 0}}},
        {"Level End", {{"level number", 2}, {"level passed", false}}},
        {"Progression", {{"status", "Fail"}, {"progression01", "GAME"}, {"progression02", "LEVEL2"}, {"score", 0}}},
    };
    EXPECT_EQ(WithoutSdkBookkeeping(w.Events()), expected);
}

TEST(Analytics, EachLineHoldsTimeSessionNameAndProperties) {
    PublisherWorld w(AdsPolicy::Fill);
    w.Boot();
    // The run uses the fixed clock, which counts from the Unix epoch: 61.25 s becomes 00:01:01.250
    // on 1 January 1970. No frame may run before SendEvent, or the time would move on.
    w.game.world.GetTime().realtimeSinceStartup = 61.25;
    // AddNewEvent only stores the pair; SendEvent writes it as the event's properties and empties
    // the pending map.
    w.Get<OmbrixAnalyticsManager>().AddNewEvent("booster type", 2);
    w.Get<OmbrixAnalyticsManager>().SendEvent("booster picked");
    const std::string text = Corvane::Common::Testing::ReadBytes(w.AnalyticsPath());
    // Compared byte for byte, so the key order and the closing newline belong to the format. A
    // plain nlohmann::json object would sort its keys and start with "name".
    EXPECT_EQ(text,
              R"({"time":"1970-01-01T00:01:01.250Z","session":1,"name":"booster picked","properties":{"booster type":2}})"
              "\n");
    EXPECT_TRUE(w.Get<OmbrixAnalyticsManager>().PendingProperties().empty());
    EXPECT_EQ(PublisherClock::Format(1767225600.0), "2026-01-01T00:00:00.000Z");
}

TEST(Analytics, ATornLastLineIsSkippedAndTheNextEventStartsItsOwnLine) {
    Corvane::Common::Testing::TempDataDir dir;
    // The second record breaks off in the middle and has no newline, as after a crash during a
    // write.
    const std::filesystem::path path = dir.Path() / AnalyticsFile::FileName;
    Corvane::Common::Testing::WriteBytes(
        path, R"({"time":"t","session":1,"name":"Game Started","properties":{}})" "\n" R"({"time":"t","sess)");
    {
        // The block ends the writer's life before the file is read back.
        AnalyticsFile file(dir.Path());
        // Without a line break of its own first, this record would be glued to the torn text and
        // both would be unreadable.
        file.Append("t", 2, "Game Finished", {{"levelComplete", true}});
    }
    const std::vector<Event> expected = {{"Game Started", json::object()},
                                         {"Game Finished", {{"levelComplete", true}}}};
    // ReadEvents discards the torn line because it does not parse, so two events remain of three
    // lines.
    EXPECT_EQ(PublisherTesting::ReadEvents(path), expected);
}

TEST(Analytics, AFullFileIsRotatedKeepingTheNewestFiles) {
    Corvane::Common::Testing::TempDataDir dir;
    const std::string line = AnalyticsFile::Line("t", 1, "e0", {});
    // The added 1 is the newline. The limit is exact only because "e0" to "e6" are equally long; a
    // name such as "e10" would no longer fit two to a file.
    AnalyticsFile file(dir.Path(), (line.size() + 1) * 2, 2);  // two lines per file, two old files kept
    for (int i = 0; i < 7; ++i) file.Append("t", 1, "e" + std::to_string(i), {});
    auto names = [](const std::filesystem::path& p) {
        std::string s;
        for (const Event& e : PublisherTesting::ReadEvents(p)) s += e.name;
        return s;
    };
    // Seven events in pairs: e0e1, e2e3, e4e5, and e6 in the current file. The higher the number,
    // the older the file; e0e1 would have been the third and is dropped.
    EXPECT_EQ(names(file.Path()), "e6");
    EXPECT_EQ(names(file.RotatedPath(1)), "e4e5");
    EXPECT_EQ(names(file.RotatedPath(2)), "e2e3");
    EXPECT_FALSE(std::filesystem::exists(file.RotatedPath(3)));
}

TEST(Analytics, AnUnwritableFolderDropsEventsWithOneWarning) {
    Corvane::Common::Testing::TempDataDir dir;
    Corvane::Common::Testing::WriteBytes(dir.Path() / "file", "x");
    // The capture starts before the AnalyticsFile exists, so a warning from its constructor would
    // be counted too.
    Engine::LogCapture log;
    AnalyticsFile file(dir.Path() / "file");  // a file where the folder should be
    file.Append("t", 1, "a", {});
    file.Append("t", 1, "b", {});
    // Two events are lost but one warning is logged, so a long session on a bad folder does not
    // flood the log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

}  // namespace
