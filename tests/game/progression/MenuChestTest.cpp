// The menu's video chest: its cooldown from the stored claim, across restarts and a clock set back.
#include <chrono>

#include <gtest/gtest.h>

#include "progression/RVMenuChest.h"

namespace {

using namespace Corvane;
using namespace std::chrono_literals;
using Common::Date;

Date At(std::chrono::seconds sinceMidnight) {
    return Date(std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + sinceMidnight);
}

TEST(MenuChest, AClaimAtTenHidesTheChestUntilHalfPastAlsoAfterARestartAtTenPastTen) {
    const Date claimed = At(10h);
    // What the chest stores, and what a launch at 10:10 reads back.
    const std::string stored = RVMenuChest::FormatClaim(claimed);
    EXPECT_EQ(stored, "2026-06-01 10:00:00");
    const std::optional<Date> restored = RVMenuChest::ParseClaim(stored);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(*restored, claimed);
    struct Case {
        std::chrono::seconds now;
        bool over;
    };
    for (const Case& c : {Case{10h, false},
                          {10h + 10min, false},
                          {10h + 29min + 59s, false},
                          {10h + 30min, true},
                          {11h, true}}) {
        Date claim = *restored;
        EXPECT_EQ(RVMenuChest::CooldownOver(claim, At(c.now), 30.0f), c.over) << c.now.count() << " s";
        EXPECT_EQ(claim, claimed);  // a later clock leaves the claim alone
    }
}

TEST(MenuChest, AClockSetBackOrADamagedClaimNeverHidesTheChestForLongerThanOneCooldown) {
    // Claimed at 10:00, then the clock is set back a day: the chest is back 30 minutes after that moment.
    Date claim = At(10h);
    const Date setBack = At(10h) - 24h;
    EXPECT_FALSE(RVMenuChest::CooldownOver(claim, setBack, 30.0f));
    EXPECT_EQ(claim, setBack);
    EXPECT_TRUE(RVMenuChest::CooldownOver(claim, setBack + 30min, 30.0f));
    // Text that is not a claim reads as none (the chest is available).
    for (const char* text :
         {"", "yesterday", "2026-13-01 10:00:00", "2026-06-01 25:00:00", "2026-06-01 10:00:00x"})
        EXPECT_FALSE(RVMenuChest::ParseClaim(text).has_value()) << text;
}

}  // namespace
