// The balance label counts to each new balance; the level-end coins row shows after wins only; neither shows
// when the configuration has no boosters (coins then buy nothing).
#include <gtest/gtest.h>

#include "boosters/BoostersConfig.h"
#include "engine/ui/Label.h"
#include "game/progression/EconomyFixture.h"
#include "progression/CurrencyView.h"
#include "progression/EarnedCoinsLabel.h"

namespace {

using namespace EconomyTesting;

/// Builds `object` in the game scene, injected as a scene's objects are.
void Place(EconomyWorld& w, Engine::GameObject& object) {
    const Engine::Scene::Injector inject = w.game.scene.InjectionHook();
    w.game.world.FinishBuilding(object, &inject);
}

TEST(CoinViewsTest, TheBalanceCountsToEachNewValue) {
    for (const bool boosters : {true, false}) {
        EconomyWorld w;
        if (boosters) w.game.config->boostersConfig = std::make_shared<BoostersConfig>();
        w.Boot();
        Engine::GameObject& object = w.game.world.BeginBuilding("Coins", nullptr);
        auto& label = object.AddComponent<Engine::Label>();
        auto& view = object.AddComponent<CurrencyView>();
        Place(w, object);
        if (!boosters) {
            EXPECT_FALSE(object.ActiveSelf());
            continue;
        }
        EXPECT_EQ(label.text, "100<sprite name=Coin>");
        w.currency->ChangeCurrency(200);
        w.game.world.Run(9, 1.0f / 60.0f);  // 0.15 s of 0.3 s
        EXPECT_GT(view.DisplayedValue(), 100);
        EXPECT_LT(view.DisplayedValue(), 300);
        w.game.world.Run(12, 1.0f / 60.0f);
        EXPECT_EQ(label.text, "300<sprite name=Coin>");
        w.currency->ChangeCurrency(-250);  // and down again
        w.game.world.Run(21, 1.0f / 60.0f);
        EXPECT_EQ(label.text, "50<sprite name=Coin>");
    }
}

TEST(CoinViewsTest, TheLevelEndRowShowsTheCoinsOfAWonLevel) {
    for (const bool boosters : {true, false}) {
        EconomyWorld w;
        if (boosters) w.game.config->boostersConfig = std::make_shared<BoostersConfig>();
        w.Boot();
        Engine::GameObject& row = w.game.world.BeginBuilding("CoinsRow", nullptr);
        Engine::GameObject& text = w.game.world.CreateGameObject("Text", &row);
        auto& label = text.AddComponent<Engine::Label>();
        auto& earned = text.AddComponent<EarnedCoinsLabel>();
        Place(w, row);
        if (!boosters) {
            EXPECT_FALSE(row.ActiveSelf());
            continue;
        }
        w.gm->OnLevelEnded(4, 50, true);
        EXPECT_TRUE(row.ActiveSelf());
        EXPECT_EQ(label.text, "+50<sprite name=\"Coin\">");
        earned.OnCurrencyChanged(150);  // the multiplier video paid the rest
        EXPECT_EQ(label.text, "+150<sprite name=\"Coin\">");
        w.gm->OnLevelEnded(5, 0, false);
        EXPECT_FALSE(row.ActiveSelf());
    }
}

}  // namespace
