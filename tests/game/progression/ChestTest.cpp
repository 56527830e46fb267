// Chests: the star chest's stars across levels and restarts, the weighted and uniform reward draws, and the
// chest window's grant.
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/progression/EconomyFixture.h"
#include "progression/ChestConfigs.h"
#include "progression/ChestManager.h"

namespace {

using namespace EconomyTesting;

// Tests chest rewards from the bare draw tables up to ChestManager in a booted game. The share
// tests seed the random generator, draw ten thousand times and compare how often each reward came
// up. The manager tests go through ChestWorld, which puts a star table into the configuration
// before the services boot. The star count lives in the save, so it has to come back after a
// relaunch has replaced the whole world.
ChestReward MakeChestReward(ItemType type, int amount, int weight) { return ChestReward{RewardData{type, amount}, weight}; }

/// How often each (type, amount) comes up in `draws` calls of `draw`.
template <class Draw>
std::map<std::pair<ItemType, int>, int> CountDraws(int draws, Draw draw) {
    std::map<std::pair<ItemType, int>, int> counts;
    for (int i = 0; i < draws; ++i) {
        const RewardData reward = draw();
        // The first sight of a pair creates its counter at zero. A reward that is never drawn
        // therefore has no entry at all, which is why the zero-weight check asks count() and not
        // at(), which would throw.
        ++counts[{reward.type, reward.amount}];
    }
    return counts;
}

TEST(ChestDrawTest, WeightedDrawsFollowTheWeightsAndNeverPickAWeightOfZero) {
    StarsConfig stars;
    // The weights add up to 50 + 0 + 30 + 20 = 100, so each one is also its expected percentage.
    // The zero sits between other entries, where a draw that falls on a boundary could wrongly
    // land on it.
    stars.rewards = {MakeChestReward(ItemType::Coin, 150, 50), MakeChestReward(ItemType::Booster1, 1, 0),
                     MakeChestReward(ItemType::Booster2, 1, 30), MakeChestReward(ItemType::Booster3, 2, 20)};
    // A fixed seed makes the draws repeatable, so the tolerance cannot fail now and then by
    // chance.
    Engine::Random::InitState(7);
    constexpr int kDraws = 10000;
    const auto counts = CountDraws(kDraws, [&] { return stars.GetRandomReward(); });
    // Tolerance 2 percentage points: about four standard deviations of a 50 % share over 10 000 draws.
    EXPECT_NEAR(counts.at({ItemType::Coin, 150}) / double(kDraws), 0.50, 0.02);
    EXPECT_NEAR(counts.at({ItemType::Booster2, 1}) / double(kDraws), 0.30, 0.02);
    EXPECT_NEAR(counts.at({ItemType::Booster3, 2}) / double(kDraws), 0.20, 0.02);
    EXPECT_EQ(counts.count({ItemType::Booster1, 1}), 0u);
}

TEST(ChestDrawTest, MenuChestDrawsUniformly) {
    RVChestConfig rv;
    rv.m_CoinRewards = {{ItemType::Coin, 100}, {ItemType::Coin, 200}, {ItemType::Coin, 300}};
    Engine::Random::InitState(11);
    constexpr int kDraws = 10000;
    const auto counts = CountDraws(kDraws, [&] { return rv.GetRandomReward(); });
    // Checked first because the loop below only sees rewards that came up: a missing one would
    // otherwise go unnoticed.
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [reward, count] : counts) EXPECT_NEAR(count / double(kDraws), 1.0 / 3.0, 0.02);
}

TEST(ChestDrawTest, TablesThatCannotDrawFailLoudly) {
    // A draw needs a total weight above zero. A single entry of weight 0 and an empty table both
    // miss that, and both throw instead of returning some default reward.
    StarsConfig zero;
    zero.rewards = {MakeChestReward(ItemType::Coin, 10, 0)};
    EXPECT_THROW(zero.GetRandomReward(), std::invalid_argument);
    EXPECT_THROW(StarsConfig{}.GetRandomReward(), std::invalid_argument);
    EXPECT_THROW(RVChestConfig{}.GetRandomReward(), std::invalid_argument);
}

// One launch with the star chest set up: ten stars a chest and a single possible reward, so a draw
// has a certain result. Tests replace economy on a relaunch, so Chests and Save resolve anew at
// each call; a reference kept across a relaunch would dangle.
struct ChestWorld {
    std::unique_ptr<EconomyWorld> economy = std::make_unique<EconomyWorld>();
    // Outlives the single launch: Configure hands this same table to each new world.
    std::shared_ptr<StarsConfig> stars = std::make_shared<StarsConfig>();

    ChestWorld() {
        stars->starsForChest = 10;
        stars->rewards = {MakeChestReward(ItemType::Coin, 50, 1)};
        Configure(*economy);
        Boot(*economy);
    }
    void Configure(EconomyWorld& w) { w.game.config->starsConfig = stars; }
    static void Boot(EconomyWorld& w) {
        // Bound before the world boots, so that the manager is part of the scene's services from
        // the start.
        w.game.scene.Bind<ChestManager>().AsSingle().NonLazy();
        w.Boot();
    }
    ChestManager& Chests() { return *economy->game.scene.Resolve<ChestManager>(); }
    SaveManager& Save() { return economy->game.Save(); }
};

TEST(ChestManagerTest, StarsPileUpAcrossLevelsAndRestartsAndAChestSpendsThem) {
    ChestWorld w;
    w.Save().AddStarsCollected(6);
    EXPECT_FALSE(w.Chests().ConsumeChest());
    EXPECT_EQ(w.Save().StarsCollected(), 6);  // too few: nothing changes

    // Relaunch boots the new world after this callback. The callback therefore only configures and
    // binds; calling ChestWorld::Boot here would boot the world twice.
    w.economy = Relaunch(std::move(w.economy), [&](EconomyWorld& next) {
        w.Configure(next);
        next.game.scene.Bind<ChestManager>().AsSingle().NonLazy();
    });
    EXPECT_EQ(w.Save().StarsCollected(), 6);
    w.Save().AddStarsCollected(3);
    EXPECT_FALSE(w.Chests().ConsumeChest());
    w.Save().AddStarsCollected(3);  // 9 stored, a 3-star win
    EXPECT_TRUE(w.Chests().ConsumeChest());
    // 6 + 3 + 3 = 12 stars were stored and the chest took 10. The surplus is kept for the next
    // chest, not reset.
    EXPECT_EQ(w.Save().StarsCollected(), 2);
    EXPECT_FALSE(w.Chests().ConsumeChest());

    w.economy = Relaunch(std::move(w.economy), [&](EconomyWorld& next) {
        w.Configure(next);
        next.game.scene.Bind<ChestManager>().AsSingle().NonLazy();
    });
    EXPECT_EQ(w.Save().StarsCollected(), 2);
}

TEST(ChestManagerTest, DrawsComeFromTheChestKindAndAreKeptAsTheCurrentReward) {
    ChestWorld w;
    std::vector<ECHESTTYPE> drawn;
    auto sub = w.Chests().OnRewardDrawn.Subscribe([&](ECHESTTYPE type, const RewardData&) { drawn.push_back(type); });
    const RewardData reward = w.Chests().DrawRandomReward(ECHESTTYPE::STARS);
    EXPECT_EQ(reward.type, ItemType::Coin);
    EXPECT_EQ(reward.amount, 50);
    EXPECT_EQ(w.Chests().CurrentReward().amount, 50);
    EXPECT_THROW(w.Chests().DrawRandomReward(ECHESTTYPE::RV), std::logic_error);  // no menu chest configured
    // The failed menu chest draw raised no event, so only the star draw is listed.
    EXPECT_EQ(drawn, std::vector<ECHESTTYPE>{ECHESTTYPE::STARS});
}

TEST(ChestManagerTest, ATableAskingForNoStarsNeverOpensAChest) {
    ChestWorld w;
    // A balance of 0 would cover a price of 0, so a plain comparison would open a chest on each
    // call. Such a table has to be refused outright.
    w.stars->starsForChest = 0;
    EXPECT_FALSE(w.Chests().ConsumeChest());
}

}  // namespace
