// The coin balance: the new player's coins, payments and income with their events, the store, the masked
// value in memory, and the price tags.
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "game/progression/EconomyFixture.h"
#include "progression/Price.h"

namespace {

using namespace EconomyTesting;

// Checks the coin balance of CurrencyManager in a booted economy, and the price tag texts without
// one. ChangeCurrency adds a signed amount, while Purchase takes a price only if the balance
// covers it, and subscribers hear of the changes. The balance is stored under "currency" and read
// when the service starts, so a test that wants another starting value writes it before Boot.
TEST(CurrencyTest, ANewPlayerHasAHundredCoinsAndPaysOnlyWhatTheBalanceCovers) {
    EconomyWorld w;
    w.Boot();
    CurrencyManager& coins = *w.currency;
    EXPECT_EQ(coins.currencyValue(), 100);
    EXPECT_EQ(w.Storage().GetInt("currency", -1), 100);  // written back at once
    EXPECT_TRUE(coins.IsAffordable(100));
    EXPECT_FALSE(coins.IsAffordable(101));

    std::vector<std::string> events;
    auto s1 = coins.OnCurrencyChanged.Subscribe([&](int v) { events.push_back("changed " + std::to_string(v)); });
    auto s2 = coins.OnCurrencySpent.Subscribe([&](int v) { events.push_back("spent " + std::to_string(v)); });
    coins.ChangeCurrency(-70);
    // One coin short of the price: the balance stays at 30 and no event is raised.
    EXPECT_FALSE(coins.Purchase(31));
    EXPECT_EQ(coins.currencyValue(), 30);
    EXPECT_TRUE(coins.Purchase(30));
    EXPECT_EQ(coins.currencyValue(), 0);
    coins.ChangeCurrency(0);
    // A purchase reports the new balance first and the amount spent after it. A plain loss such as
    // the -70 is not reported as spent, and a change of zero is still announced.
    EXPECT_EQ(events, (std::vector<std::string>{"changed 30", "changed 0", "spent 30", "changed 0"}));
    EXPECT_EQ(w.Storage().GetInt("currency", -1), 0);
}

TEST(CurrencyTest, TheBalanceSurvivesARestart) {
    auto first = std::make_unique<EconomyWorld>();
    first->Boot();
    first->currency->ChangeCurrency(137);
    std::unique_ptr<EconomyWorld> second = Relaunch(std::move(first), [](EconomyWorld&) {});
    EXPECT_EQ(second->currency->currencyValue(), 237);
}

TEST(CurrencyTest, IncomeSaturatesInsteadOfWrappingAround) {
    EconomyWorld w;
    w.Boot();
    // 100 plus the largest int does not fit, and signed overflow is undefined, so the sum has to
    // stop at the limit.
    w.currency->ChangeCurrency(std::numeric_limits<int>::max());
    EXPECT_EQ(w.currency->currencyValue(), std::numeric_limits<int>::max());
    w.currency->SetCurrencyValue(-5);  // the setter itself does not clamp
    // The same at the lower end: -5 plus the smallest int would fall below the range.
    w.currency->ChangeCurrency(std::numeric_limits<int>::min());
    EXPECT_EQ(w.currency->currencyValue(), std::numeric_limits<int>::min());
}

TEST(CurrencyTest, TheBalanceIsNeverInMemoryAsItsPlainValue) {
    EconomyWorld w;
    w.Storage().SetInt("currency", 987654321);
    w.Boot();
    ASSERT_EQ(w.currency->currencyValue(), 987654321);
    // A memory scanner looking for the balance finds nothing in the service.
    const int32_t plain = 987654321;
    const auto* bytes = reinterpret_cast<const unsigned char*>(w.currency);
    // Slides over the object one byte at a time, so an unaligned copy would be found too. The
    // bound keeps the last comparison inside the object. Memory that the service merely points to
    // is not covered.
    for (size_t at = 0; at + sizeof plain <= sizeof(CurrencyManager); ++at)
        EXPECT_NE(std::memcmp(bytes + at, &plain, sizeof plain), 0) << "at byte " << at;
}

TEST(CurrencyTest, PriceTagsShowCoinsOrTheVideoIcon) {
    SoftCurrencyPrice coins;
    coins.value = 250;
    EXPECT_EQ(coins.ToString(), "250<sprite name=Coin>");
    EXPECT_EQ(coins.ToNewString(), "250<sprite name=Coin>");
    RewardedVideoPrice video;
    EXPECT_EQ(video.ToString(), "<sprite name=Ad>");
    EXPECT_EQ(video.ToNewString(), "<sprite name=NewAd>");
}

}  // namespace
