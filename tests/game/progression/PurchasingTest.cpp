// Prices paid behind one call: coins from the balance, or a rewarded video on the local ad panels (watched to
// the end, closed early, or none loaded yet).
#include <gtest/gtest.h>

#include "game/publisher/PublisherTestWorld.h"
#include "progression/Price.h"
#include "progression/PurchasingManager.h"
#include "publisher/ads/LocalAdsPanels.h"

namespace {

using namespace PublisherTesting;

struct PurchasingWorld : PublisherWorld {
    PurchasingWorld() : PublisherWorld(AdsPolicy::Panels) {
        game.scene.Bind<PurchasingManager>().AsSingle().NonLazy();
        Boot();
    }
    PurchasingManager& Shop() { return Get<PurchasingManager>(); }
    CurrencyManager& Coins() { return Get<CurrencyManager>(); }
};

TEST(PurchasingTest, CoinPricesArePaidOnlyWhenTheBalanceCoversThem) {
    PurchasingWorld w;
    SoftCurrencyPrice price;
    price.value = 60;
    std::vector<int> results;  // 1 paid, 0 refused
    auto record = [&](bool paid) { results.push_back(paid ? 1 : 0); };
    EXPECT_TRUE(w.Shop().IsAfordable(&price));
    w.Shop().Purchase(&price, record);
    EXPECT_EQ(w.Coins().currencyValue(), 40);
    EXPECT_FALSE(w.Shop().IsAfordable(&price));
    w.Shop().Purchase(&price, record);  // 40 coins: refused, nothing taken
    EXPECT_EQ(w.Coins().currencyValue(), 40);
    EXPECT_EQ(results, (std::vector<int>{1, 0}));

    // No price: never affordable, and buying it does nothing at all.
    EXPECT_FALSE(w.Shop().IsAfordable(nullptr));
    w.Shop().Purchase(nullptr, record);
    EXPECT_EQ(results.size(), 2u);
}

TEST(PurchasingTest, AVideoPriceIsPaidOnlyByWatchingToTheEnd) {
    PurchasingWorld w;
    auto& panels = *w.publisher->GetComponent<LocalAdsPanels>();
    RewardedVideoPrice price;
    std::vector<int> results;  // 1 watched, 0 not
    auto record = [&](bool watched) { results.push_back(watched ? 1 : 0); };

    EXPECT_FALSE(w.Shop().IsAfordable(&price));  // still loading
    w.Shop().Purchase(&price, record);
    EXPECT_EQ(results, std::vector<int>{0});

    w.Seconds(LocalAdsPanels::kRewardedLoadSeconds);
    ASSERT_TRUE(w.Shop().IsAfordable(&price));
    w.Shop().Purchase(&price, record);
    w.Seconds(LocalAdsPanels::kRewardedSeconds + 0.1f);
    EXPECT_EQ(results, (std::vector<int>{0, 1}));

    w.Seconds(LocalAdsPanels::kRewardedLoadSeconds);
    w.Shop().Purchase(&price, record);
    w.Seconds(1.0f);
    panels.CloseButton()->Press();
    EXPECT_EQ(results, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(w.Coins().currencyValue(), 100);  // a video never costs coins
}

}  // namespace
