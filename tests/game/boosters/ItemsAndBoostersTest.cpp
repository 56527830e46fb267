// The booster inventory across launches, the rules of picking and dropping the next shot's booster, and the
// random booster's draw.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "boosters/BoostersConfig.h"
#include "boosters/BoostersManager.h"
#include "boosters/ItemsManager.h"
#include "engine/core/Random.h"
#include "game/progression/EconomyFixture.h"
#include "progression/RewardData.h"
#include "progression/SaveKeys.h"

namespace {

using namespace Corvane;
using EconomyTesting::EconomyWorld;

/// The economy's launch with the inventory and the booster choice bound as the game scenes bind them.
void BindBoosters(EconomyWorld& w) {
    // NonLazy asks for both objects at launch and not at the first Resolve, so the inventory can
    // write its first counts and the booster choice can follow the round from the start.
    w.game.scene.Bind<ItemsManager>().AsSingle().NonLazy();
    w.game.scene.Bind<BoostersManager>().AsSingle().NonLazy();
}

// Binding has to come before Boot, which builds what is bound. The world is held by a unique_ptr
// so that a test can hand it over to Relaunch.
std::unique_ptr<EconomyWorld> Launch() {
    auto w = std::make_unique<EconomyWorld>();
    BindBoosters(*w);
    w->Boot();
    return w;
}

TEST(Items, CountsStartAtOneSurviveARelaunchAndNeverGoBelowZero) {
    auto first = Launch();
    // This reference belongs to the first launch. It must not be used once that world is moved
    // into Relaunch, which is why the inventory is resolved again there.
    ItemsManager& items = *first->game.scene.Resolve<ItemsManager>();
    Common::PersistentStorage& store = first->Storage();
    // The fallback -7 is no count the inventory could hold, so a key that was never written cannot
    // pass for a stored 1.
    for (std::string_view key : {SaveKeys::Booster1Count, SaveKeys::Booster2Count, SaveKeys::Booster3Count})
        EXPECT_EQ(store.GetInt(key, -7), 1) << key << " is written at the first launch";

    std::vector<std::pair<ItemType, int>> changes;
    Engine::SubscriptionSet subs;
    subs += items.OnItemCountChanged.Subscribe([&](ItemType type, int count) { changes.emplace_back(type, count); });
    // From one of each: Booster1 goes 1 to 0 and the second use is refused; Booster2 goes 1 + 4 =
    // 5; Booster3 goes 1 - 5, held at 0, and the reward then makes it 2. Had the debt been kept,
    // the reward would have left -2.
    EXPECT_TRUE(items.UseItem(ItemType::Booster1));
    EXPECT_FALSE(items.UseItem(ItemType::Booster1)) << "none left";
    items.ChangeItemCount(ItemType::Booster2, 4);
    items.ChangeItemCount(ItemType::Booster3, -5);  // a larger take than the count leaves none, not a debt
    items.AddReward(RewardData{ItemType::Booster3, 2});
    // Each pair holds the count after the change, not the amount asked for: taking 5 from Booster3
    // is announced as 0.
    const std::vector<std::pair<ItemType, int>> expected = {
        {ItemType::Booster1, 0}, {ItemType::Booster2, 5}, {ItemType::Booster3, 0}, {ItemType::Booster3, 2}};
    EXPECT_EQ(changes, expected) << "one announcement per change; the failed use announces nothing";

    // The same binding function sets up the second launch, whose new inventory has to find its
    // counts in the store left by the first.
    auto second = EconomyTesting::Relaunch(std::move(first), BindBoosters);
    ItemsManager& again = *second->game.scene.Resolve<ItemsManager>();
    EXPECT_EQ(again.boosters1Count(), 0);
    EXPECT_EQ(again.boosters2Count(), 5);
    EXPECT_EQ(again.boosters3Count(), 2);
    EXPECT_FALSE(again.IsItemPossesed(ItemType::Booster1));
}

TEST(Items, CoinsGoToTheBalanceAndTheRandomOfferIsNeverHeld) {
    auto w = Launch();
    ItemsManager& items = *w->game.scene.Resolve<ItemsManager>();
    // Measured rather than assumed, so the checks on coins hold whatever balance the fixture
    // starts with.
    const int balance = w->currency->currencyValue();
    // A coin change goes through the same call as a booster change but ends in the currency
    // manager; the inventory itself keeps reporting zero coins.
    items.ChangeItemCount(ItemType::Coin, 50);
    EXPECT_EQ(w->currency->currencyValue(), balance + 50);
    items.ChangeItemCount(ItemType::BoosterRandom, 3);
    for (ItemType type : {ItemType::BoosterRandom, ItemType::Coin}) {
        EXPECT_EQ(items.GetItemCount(type), 0);
        EXPECT_FALSE(items.UseItem(type));
    }
    EXPECT_EQ(w->currency->currencyValue(), balance + 50) << "using coins as an item spends nothing";
    // Still 1 + 1 + 1: the three random offers were neither stored nor turned into boosters of
    // another kind.
    EXPECT_EQ(items.boosters1Count() + items.boosters2Count() + items.boosters3Count(), 3);
}

TEST(Boosters, ABoosterLastsForOneShotAndASecondPickSpendsNothing) {
    auto w = Launch();
    ItemsManager& items = *w->game.scene.Resolve<ItemsManager>();
    BoostersManager& boosters = *w->game.scene.Resolve<BoostersManager>();
    auto explosion = std::make_shared<ExplosionBoosterItem>();
    auto laser = std::make_shared<LaserBoosterItem>();
    // Only the laser needs its type set; the explosion item spends Booster1 as built, as the last
    // check of this test shows.
    laser->type = ItemType::Booster2;
    std::vector<std::shared_ptr<BoosterItem>> announced;
    Engine::SubscriptionSet subs;
    // Dropping a booster is announced too, with a null pointer, so a listener has to expect null.
    subs += boosters.OnBoosterPicked.Subscribe([&](const std::shared_ptr<BoosterItem>& b) { announced.push_back(b); });

    ASSERT_EQ(w->gm->roundState, RoundState::Aiming);
    EXPECT_TRUE(boosters.PickBooster(explosion, items));
    EXPECT_FALSE(boosters.PickBooster(laser, items)) << "one booster at a time";
    EXPECT_EQ(boosters.activeBooster(), explosion);
    EXPECT_EQ(items.boosters2Count(), 1) << "the refused pick spends nothing";

    // The round states are changed by hand, so the rule is tested without a cannon or a flight.
    w->gm->ChangeRoundState(RoundState::Simulation);  // the shot flies with its booster
    EXPECT_EQ(boosters.activeBooster(), explosion);
    w->gm->ChangeRoundState(RoundState::Aiming);
    EXPECT_FALSE(boosters.IsBoosterActive()) << "dropped on the return to aiming";
    // Two entries in all: the refused laser was not announced, and neither was the move into
    // Simulation.
    EXPECT_EQ(announced, (std::vector<std::shared_ptr<BoosterItem>>{explosion, nullptr}));

    // A revive also returns to aiming; aiming again while aiming keeps the pick; a game state change drops it.
    boosters.SetActiveBooster(laser);
    w->gm->ChangeRoundState(RoundState::Aiming);
    EXPECT_TRUE(boosters.IsBoosterActive());
    w->gm->ChangeRoundState(RoundState::Revive);
    w->gm->ChangeRoundState(RoundState::Aiming);
    EXPECT_FALSE(boosters.IsBoosterActive());
    boosters.SetActiveBooster(laser);
    w->gm->ChangeGameState(GameState::GameOver);
    EXPECT_FALSE(boosters.IsBoosterActive());
    // One explosion was picked and one was spent; the later drops neither charged it again nor
    // gave it back.
    EXPECT_EQ(items.boosters1Count(), 0);
}

TEST(Boosters, CatalogueLookupsAndTheCannonballOfEachKind) {
    auto explosion = std::make_shared<ExplosionBoosterItem>();
    explosion->m_NewUISprite = "Booster1New";
    // The explosion and laser items get separate templates, so returning the wrong one of the two
    // fails the pointer comparison below.
    explosion->cannonballTemplate = std::make_shared<Engine::Template>();
    auto laser = std::make_shared<LaserBoosterItem>();
    laser->type = ItemType::Booster2;
    laser->m_NewUISprite = "Booster2New";
    laser->laserCannonBall = std::make_shared<Engine::Template>();
    auto multishot = std::make_shared<MultishotBoosterItem>();
    multishot->type = ItemType::Booster3;
    // The lookups need only the list of items, so the config stands alone here and the launch
    // comes later, for the manager.
    BoostersConfig config;
    config.boosters = {explosion, laser, multishot};
    EXPECT_EQ(config.GetBoosterSpriteByType(ItemType::Booster2), "Booster2New");
    EXPECT_EQ(config.GetBoosterSpriteByType(ItemType::BoosterRandom), "");
    EXPECT_EQ(config.GetBoosterConfig<MultishotBoosterItem>(), multishot);

    auto w = Launch();
    BoostersManager& boosters = *w->game.scene.Resolve<BoostersManager>();
    const std::vector<std::pair<std::shared_ptr<BoosterItem>, std::shared_ptr<Engine::Template>>> cases = {
        {explosion, explosion->cannonballTemplate}, {laser, laser->laserCannonBall}, {multishot, nullptr}, {nullptr, nullptr}};
    // The manager is reused, so each case also has to replace the previous one. A multishot has no
    // ball of its own and gives null, just as having no booster does.
    for (const auto& [booster, ball] : cases) {
        boosters.SetActiveBooster(booster);
        EXPECT_EQ(boosters.GetBoosterCannonBall(), ball);
    }
}

TEST(Boosters, TheRandomBoosterDrawsEveryKindAndRepeatsPerSeed) {
    RandomBoosterItem random;
    // Plain BoosterItem objects are enough, because the draw is judged by type alone; the three
    // get the enum values 0, 1 and 2.
    for (int i = 0; i < 3; ++i) {
        random.possibleRandomBooster.push_back(std::make_shared<BoosterItem>());
        random.possibleRandomBooster.back()->type = static_cast<ItemType>(i);
    }
    auto draws = [&](uint64_t seed) {
        // Resets the engine's shared generator at the start of each run, so the sequence depends
        // on the seed and not on what was drawn before.
        Engine::Random::InitState(seed);
        std::vector<ItemType> out;
        for (int i = 0; i < 60; ++i) out.push_back(random.GetRandomBooster()->type);
        return out;
    };
    for (uint64_t seed : {1u, 7u, 42u}) {
        const std::vector<ItemType> drawn = draws(seed);
        std::map<ItemType, int> counts;
        for (ItemType t : drawn) ++counts[t];
        // Needed beside the loop below: a kind that was never drawn has no entry in the map, so
        // the loop would not notice it.
        EXPECT_EQ(counts.size(), 3u) << "seed " << seed;
        // An even split would be 60 / 3 = 20 each, so 8 leaves wide room for chance. The seeds are
        // fixed, so the result does not vary between runs.
        for (const auto& [type, n] : counts) EXPECT_GE(n, 8) << "seed " << seed << " under-draws " << static_cast<int>(type);
        EXPECT_EQ(draws(seed), drawn);
    }
    // With no candidates the draw returns null, so a caller must be ready for that.
    EXPECT_EQ(RandomBoosterItem{}.GetRandomBooster(), nullptr);
}

}  // namespace
