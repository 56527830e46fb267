// The tamper-resistant clock: one instance per world, "now" corrected by the plugin's offset, the offset
// re-measured on each return from the background, and a damaged record taken as no trusted reference.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/common/TempDataDir.h"
#include "game/progression/TestClocks.h"

namespace {

using namespace ClockTesting;

struct ClockWorld {
    Corvane::Common::Testing::TempDataDir dir;
    Engine::World world;
    UseTestClocks time{dir.Path()};
    TestClocks& Clocks() { return *time.clocks; }
};

TEST(UnbiasedTimeTest, OneInstanceLivesOnAnObjectOfItsOwnScene) {
    ClockWorld w;
    UnbiasedTime& first = UnbiasedTime::Instance();
    EXPECT_EQ(&UnbiasedTime::Instance(), &first);
    Engine::Scene* scene = w.world.FindScene(UnbiasedTime::SceneName);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(scene->GetRootGameObjects()[0]->GetName(), UnbiasedTime::ObjectName);
    // A first start has no reference: the device clock as it is.
    EXPECT_TRUE(first.IsUsingSystemTime());
    EXPECT_EQ(first.Now(), w.Clocks().wall);
}

TEST(UnbiasedTimeTest, TheBackgroundAndBackReMeasureTheOffset) {
    ClockWorld w;
    UnbiasedTime& time = UnbiasedTime::Instance();
    const Corvane::Common::Date start = time.Now();
    w.world.BroadcastApplicationPause(true);  // the end step records the clocks
    w.Clocks().Advance(10min);
    w.Clocks().MoveWall(1h);
    EXPECT_EQ(time.timeOffset, 0);            // measured at the start step only
    w.world.BroadcastApplicationPause(false);  // the start step reads the record of the same boot
    EXPECT_FALSE(time.IsUsingSystemTime());
    EXPECT_EQ(time.timeOffset, 3600);
    EXPECT_EQ(time.Now(), start + std::chrono::duration_cast<Corvane::Common::Ticks>(10min));

    // The wall clock set back while the game runs is measured too, once asked.
    w.Clocks().MoveWall(-3h);
    time.UpdateTimeOffset();
    EXPECT_EQ(time.timeOffset, -7200);
    EXPECT_EQ(time.Now(), start + std::chrono::duration_cast<Corvane::Common::Ticks>(10min));
}

TEST(UnbiasedTimeTest, ADamagedRecordIsNoTrustedReference) {
    ClockWorld w;
    Corvane::Common::Testing::WriteBytes(w.dir.Path() / Corvane::Common::BootClockTimePlugin::RecordFileName,
                                         "{\"bootId\": \"boot-1\", \"sinceBootNs\": \"soon\"");
    UnbiasedTime& time = UnbiasedTime::Instance();
    EXPECT_TRUE(time.IsUsingSystemTime());
    EXPECT_EQ(time.timeOffset, 0);
    w.world.BroadcastApplicationQuit();  // and the end step writes a good one over it
    w.Clocks().Advance(1min);
    w.Clocks().MoveWall(5min);
    time.SessionStart();
    EXPECT_FALSE(time.IsUsingSystemTime());
    EXPECT_EQ(time.timeOffset, 300);
}

}  // namespace
