// Idle coins: accrual on the tamper-resistant clock from the last claim, the minimum wait, the perk's rate,
// the claim, and checks on returning to the menu.
#include <gtest/gtest.h>

#include "game/progression/EconomyFixture.h"

namespace {

using namespace EconomyTesting;

constexpr const char* kIdleLevelKey = "IdleCoinsPerkLevel";

/// 60 coins an hour at level 1, +25 % per level up to +100 % at level 5; 30 minutes before anything is offered.
void ConfigureIdleCoins(EconomyWorld& w) {
    w.incremental->baseIdleCoins = 60.0f;
    auto idle = MakePerk<IdleCoinsPerkConfig>({{0, 0}, {10, 25}, {10, 50}, {10, 75}, {10, 100}});
    idle->minimumMinutesToClaim = 30.0f;
    w.incremental->perks.push_back(idle);
}

TEST(IdleCoinsTest, AccrualFollowsTheTrustedTimeSinceThePeriodStarted) {
    struct Case {
        const char* name;
        bool periodStored;
        std::chrono::seconds realTime;   // both clocks move
        std::chrono::seconds wallMoved;  // the player moves the wall clock
        int perkLevel;
        int offered;
    } cases[] = {
        {"just started", false, 0s, 0s, 1, 0},
        {"below the minimum", true, 29min, 0s, 1, 0},
        {"one hour at level 1", true, 1h, 0s, 1, 60},
        {"one hour at level 5", true, 1h, 0s, 5, 120},
        {"two hours at +50 %", true, 2h, 0s, 3, 180},
        {"clock moved back a day", true, 0s, -24h, 1, 0},
        {"thirty days away", true, 24h * 30, 0s, 1, 43200},
    };
    for (const Case& c : cases) {
        EconomyWorld w;
        ConfigureIdleCoins(w);
        const Common::Date start = w.Clocks().wall;
        if (c.periodStored) w.Storage().SetDate(PerksManager::lastIdleCoinsStorageKey, start);
        w.Storage().SetInt(kIdleLevelKey, c.perkLevel);
        w.Clocks().Advance(c.realTime);
        w.Clocks().MoveWall(c.wallMoved);
        w.Boot();
        EXPECT_EQ(w.perks->coinsToClaim(), c.offered) << c.name;
        // Only a claim moves the period; a first start begins it now.
        EXPECT_EQ(w.Storage().GetDate(PerksManager::lastIdleCoinsStorageKey), c.periodStored ? start : w.Clocks().wall)
            << c.name;
        EXPECT_EQ(w.currency->currencyValue(), CurrencyManager::StartingCoins) << c.name;  // offered, not paid
    }
}

TEST(IdleCoinsTest, AWallClockJumpWithinOneBootEarnsNothingExtra) {
    auto first = std::make_unique<EconomyWorld>();
    ConfigureIdleCoins(*first);
    first->Boot();  // the period starts now
    std::unique_ptr<EconomyWorld> second = Relaunch(std::move(first), [](EconomyWorld& w) {
        w.Clocks().Advance(1h);
        w.Clocks().MoveWall(24h * 3);  // away for an hour, clock set three days ahead
        ConfigureIdleCoins(w);
    });
    EXPECT_FALSE(UnbiasedTime::Instance().IsUsingSystemTime());
    EXPECT_EQ(UnbiasedTime::Instance().timeOffset, 3 * 24 * 3600);
    EXPECT_EQ(second->perks->coinsToClaim(), 60);

    // After a reboot there is no trusted reference: the device time is taken as it is.
    std::unique_ptr<EconomyWorld> third = Relaunch(std::move(second), [](EconomyWorld& w) {
        w.Clocks().Reboot();
        ConfigureIdleCoins(w);
    });
    EXPECT_TRUE(UnbiasedTime::Instance().IsUsingSystemTime());
    EXPECT_EQ(UnbiasedTime::Instance().timeOffset, 0);
}

TEST(IdleCoinsTest, AClaimPaysTheOfferAndRestartsThePeriod) {
    EconomyWorld w;
    ConfigureIdleCoins(w);
    w.Storage().SetDate(PerksManager::lastIdleCoinsStorageKey, w.Clocks().wall);
    w.Storage().SetInt(kIdleLevelKey, 3);
    w.Clocks().Advance(2h);
    w.Boot();
    ASSERT_EQ(w.perks->coinsToClaim(), 180);
    w.perks->ClaimIdleCoins(false);
    EXPECT_EQ(w.currency->currencyValue(), 100 + 180);
    EXPECT_EQ(w.perks->coinsToClaim(), 0);
    EXPECT_EQ(w.Storage().GetDate(PerksManager::lastIdleCoinsStorageKey), w.Clocks().wall);

    // An unclaimed offer grows at each check; a doubled claim pays twice.
    w.Clocks().Advance(1h);
    std::vector<int> offers;
    auto s = w.perks->OnIdleCoinsReady.Subscribe([&](int coins) { offers.push_back(coins); });
    w.perks->CheckForIdleCoinsReady();
    w.Clocks().Advance(1h);
    w.perks->CheckForIdleCoinsReady();
    EXPECT_EQ(offers, (std::vector<int>{90, 180}));
    w.perks->ClaimIdleCoins(true);
    EXPECT_EQ(w.currency->currencyValue(), 100 + 180 + 360);
}

TEST(IdleCoinsTest, ReturningFromThePauseChecksInTheMenuOnly) {
    EconomyWorld w;
    ConfigureIdleCoins(w);
    w.Boot();
    std::vector<int> offers;
    auto s = w.perks->OnIdleCoinsReady.Subscribe([&](int coins) { offers.push_back(coins); });
    w.Clocks().Advance(1h);
    w.gm->gameState = GameState::Gameplay;
    w.events->onApplicationPause(true);
    w.events->onApplicationPause(false);
    EXPECT_TRUE(offers.empty());
    w.gm->gameState = GameState::Menu;
    w.events->onApplicationPause(true);
    EXPECT_TRUE(offers.empty());  // going to the background checks nothing
    w.events->onApplicationPause(false);
    EXPECT_EQ(offers, std::vector<int>{60});
}

TEST(IdleCoinsTest, NothingIsOfferedBelowOneCoinOrWithoutTheFeature) {
    {
        EconomyWorld w;
        ConfigureIdleCoins(w);
        w.incremental->baseIdleCoins = 0.5f;
        w.Storage().SetDate(PerksManager::lastIdleCoinsStorageKey, w.Clocks().wall);
        w.Clocks().Advance(1h);
        w.Boot();
        EXPECT_EQ(w.perks->coinsToClaim(), 0);
    }
    {
        EconomyWorld w;
        w.game.config->incrementalConfig.reset();
        w.Storage().SetDate(PerksManager::lastIdleCoinsStorageKey, w.Clocks().wall);
        w.Clocks().Advance(24h);
        w.Boot();
        EXPECT_EQ(w.perks->coinsToClaim(), 0);
    }
}

}  // namespace
