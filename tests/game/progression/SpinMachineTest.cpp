// The spin machine's reward table and its predetermined outcomes.
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "progression/SpinMachineConfig.h"

namespace {

using Corvane::ItemType;
using Corvane::RewardData;
using Corvane::SpinMachineConfig;

// Amounts differ for one, two and three of a kind, and between boosters and coins, so a reward
// taken from the wrong row shows up in the test.
SpinMachineConfig MakeSpinConfig() {
    SpinMachineConfig config;
    config.reward1Booster = 1;
    config.reward2Booster = 2;
    config.reward3Booster = 3;
    config.reward1Coin = 50;
    config.reward2Coin = 150;
    config.reward3Coin = 500;
    return config;
}

// Reels are counted by type and their positions do not matter. Coin, Coin, Booster2 pays 1 for the
// single booster and 150 for the coin pair, with the booster first because its type sorts lower.
TEST(SpinMachineTest, EachSymbolTypePaysForItsCountInAscendingTypeOrder) {
    using enum ItemType;
    struct Case {
        std::vector<ItemType> reels;
        std::vector<std::pair<ItemType, int>> rewards;
    };
    const Case cases[] = {
        {{Coin, Coin, Booster2}, {{Booster2, 1}, {Coin, 150}}},
        {{Coin, Coin, Coin}, {{Coin, 500}}},
        {{Booster3, Booster3, Booster3}, {{Booster3, 3}}},
        {{Coin, Booster3, Booster1}, {{Booster1, 1}, {Booster3, 1}, {Coin, 50}}},
        {{Booster2, Coin, Booster2}, {{Booster2, 2}, {Coin, 50}}},
    };
    SpinMachineConfig config = MakeSpinConfig();
    for (const Case& c : cases) {
        std::vector<std::pair<ItemType, int>> got;
        for (const RewardData& reward : config.GetRewards(c.reels)) got.emplace_back(reward.type, reward.amount);
        EXPECT_EQ(got, c.rewards);
    }
    // Counts outside one to three pay nothing: zero coins here, four boosters below.
    EXPECT_EQ(config.GetReward(Coin, 0).amount, 0);
    EXPECT_EQ(config.GetReward(Booster1, 4).amount, 0);
}

TEST(SpinMachineTest, PredeterminedOutcomesComeUpByWeight) {
    using enum ItemType;
    SpinMachineConfig config = MakeSpinConfig();
    // The last number is the weight. The total is 3 + 1 + 0 = 4, so the expected shares are 3/4,
    // 1/4 and none.
    config.fakeResults = {{Coin, Coin, Booster1, 3}, {Booster2, Booster2, Booster2, 1}, {Booster3, Coin, Coin, 0}};
    ASSERT_TRUE(config.isFake());
    // A fixed seed makes the draws repeatable, so the tolerance below cannot fail by chance on
    // some runs.
    Engine::Random::InitState(5);
    constexpr int kDraws = 10000;
    std::map<std::vector<ItemType>, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[config.GetRandomSpinResult()];
    // Asserted before the lookups below, because at() throws for an outcome that was never drawn.
    ASSERT_EQ(counts.size(), 2u);  // the weight-0 outcome never comes up
    // Two percentage points: about four standard deviations of a 75 % share over 10 000 draws.
    EXPECT_NEAR(counts.at({Coin, Coin, Booster1}) / double(kDraws), 0.75, 0.02);
    EXPECT_NEAR(counts.at({Booster2, Booster2, Booster2}) / double(kDraws), 0.25, 0.02);
}

// With a total weight of 0 there is nothing to choose from. The draw throws and does not fall back
// to the only outcome listed.
TEST(SpinMachineTest, OutcomesWithoutWeightFailLoudly) {
    SpinMachineConfig config = MakeSpinConfig();
    config.fakeResults = {{ItemType::Coin, ItemType::Coin, ItemType::Coin, 0}};
    EXPECT_THROW(config.GetRandomSpinResult(), std::invalid_argument);
}

}  // namespace
