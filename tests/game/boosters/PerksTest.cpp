// Perks: levels bought with coins and kept in the store, the value of each level, the texts of the perk
// screens, and the bonus-coins perk on a level's payment.
#include <gtest/gtest.h>

#include "boosters/BoostersConfig.h"
#include "game/progression/EconomyFixture.h"

namespace {

using namespace EconomyTesting;

/// Power: +0 %, then +10 % for 100 coins, then +12.5 % for 250.
std::shared_ptr<PowerPerkConfig> MakePower() {
    // Each row is a price and a value, and levels count from 1: row one is the free starting
    // level, and the price in a row is what it costs to reach that level.
    auto power = MakePerk<PowerPerkConfig>({{0, 0.0f}, {100, 10.0f}, {250, 12.5f}});
    power->description = "Power +{0}%";
    power->valueFormat = "+{0}%";
    power->descriptionDecimalPlaces = 1;
    return power;
}

TEST(PerksTest, UpgradesPayTheNextLevelAndStopAtTheLast) {
    EconomyWorld w;
    auto power = MakePower();
    w.incremental->perks.push_back(power);
    // The perk list and the stored coins are set before Boot, so the managers start with them.
    w.Storage().SetInt(CurrencyManager::CurrencyKey, 300);
    w.Boot();
    std::vector<std::string> upgraded;
    auto s = w.perks->OnPerkUpgraded.Subscribe([&](const PerkConfig& perk) { upgraded.push_back(perk.GetId()); });

    EXPECT_EQ(w.perks->GetPerkLevel(*power), 1);
    EXPECT_EQ(w.perks->GetPerkValue(*power), 0.0f);
    // The price comes from the next level's row, while the value comes from the current one: at
    // level 1 that is 100 coins and 0 %.
    EXPECT_EQ(w.perks->GetPerkUpgradePrice(*power), 100);
    ASSERT_TRUE(w.perks->UpgradePerk(*power));
    EXPECT_EQ(w.currency->currencyValue(), 200);
    EXPECT_EQ(w.perks->GetPerkLevel(*power), 2);
    EXPECT_EQ(w.perks->GetPerkValue(*power), 10.0f);
    // The level is stored at the purchase itself, under the perk's id followed by "PerkLevel".
    EXPECT_EQ(w.Storage().GetInt("PowerPerkLevel"), 2);

    // Too few coins: refused, nothing charged, the level stays.
    EXPECT_EQ(w.perks->GetPerkUpgradePrice(*power), 250);
    EXPECT_FALSE(w.perks->UpgradePerk(*power));
    EXPECT_EQ(w.currency->currencyValue(), 200);
    EXPECT_EQ(w.perks->GetPerkLevel(*power), 2);

    // Brings the balance to 200 + 50 = 250, exactly the price: equal is enough, and the purchase
    // leaves 0.
    w.currency->ChangeCurrency(50);
    ASSERT_TRUE(w.perks->UpgradePerk(*power));
    EXPECT_EQ(w.currency->currencyValue(), 0);
    // The last level: nothing more to buy, whatever the balance.
    w.currency->ChangeCurrency(1000);
    EXPECT_FALSE(w.perks->IsPerkUpgradable(*power));
    // At the last level there is no next row to take a price from, and -1 says so; callers must
    // not treat it as an amount.
    EXPECT_EQ(w.perks->GetPerkUpgradePrice(*power), -1);
    EXPECT_FALSE(w.perks->UpgradePerk(*power));
    EXPECT_EQ(w.currency->currencyValue(), 1000);
    // One event for each of the two purchases; neither refused upgrade raised one.
    EXPECT_EQ(upgraded, (std::vector<std::string>{"Power", "Power"}));
}

TEST(PerksTest, StoredLevelsAreReadBackAndKeptWithinTheTable) {
    struct Case {
        int stored, level;
        float value;
    } cases[] = {{2, 2, 10.0f}, {3, 3, 12.5f}, {99, 3, 12.5f}, {-4, 1, 0.0f}};
    // A stored level outside the table is pulled to its nearest end: 99 reads as level 3 with
    // 12.5, and -4 as level 1 with 0.
    for (const Case& c : cases) {
        EconomyWorld w;
        auto power = MakePower();
        w.incremental->perks.push_back(power);
        w.Storage().SetInt("PowerPerkLevel", c.stored);
        w.Boot();
        EXPECT_EQ(w.perks->GetPerkLevel(*power), c.level) << c.stored;
        EXPECT_EQ(w.perks->GetPerkValue(*power), c.value) << c.stored;
    }
}

TEST(PerksTest, WithoutTheIncrementalConfigurationEveryValueIsZero) {
    EconomyWorld w;
    auto power = MakePower();
    w.game.config->incrementalConfig.reset();
    // Level 3 would be worth 12.5 with the configuration present, so the zero below comes from its
    // absence and not from a low level.
    w.Storage().SetInt("PowerPerkLevel", 3);
    w.Boot();
    EXPECT_EQ(w.perks->GetPerkValue(*power), 0.0f);
    EXPECT_TRUE(w.perks->perksConfigs().empty());
}

TEST(PerksTest, TextsShowTheValueAndTheNextLevelsGain) {
    EconomyWorld w;
    auto power = MakePower();
    w.incremental->perks.push_back(power);
    w.Storage().SetInt("PowerPerkLevel", 2);
    w.Boot();
    // The argument is the placeholder's index, not a value; descriptionDecimalPlaces sets the
    // digits after the point.
    EXPECT_EQ(power->GetPerkDecimalFormat(0), "{0:0.0}");
    EXPECT_EQ(power->GetPerkDecimalFormat(1), "{1:0.0}");
    EXPECT_EQ(w.perks->GetPerkDescription(*power), "Power +10%");
    // The bracket shows the gain and not the next value: 12.5 - 10 = 2.5. This text uses the fixed
    // decimals, so 10 becomes 10.0, while the plain description above prints 10.
    EXPECT_EQ(w.perks->GetPerkUpgradeDescription(*power), "Power +10.0 <color=red>[+2.5]</color>%");
    EXPECT_EQ(w.perks->GetPerkDecimalValueString(*power), "10.0");
    EXPECT_EQ(w.perks->GetPerkFormatedValueString(*power), "+10.0%");
    power->descriptionDecimalPlaces = 0;
    EXPECT_EQ(power->GetPerkDecimalFormat(0), "{0:0}");
    // The plain description ignores the decimal setting, so 12.5 keeps its fraction even with zero
    // places.
    EXPECT_EQ(power->GetDescription(3), "Power +12.5%");
    // A placeholder is left as it stands when its index has no value, as {2} here, or when it is
    // not a number, as {x}.
    EXPECT_EQ(FormatPerkText("{0:0.00} of {1} {2} {x}", std::vector<float>{1.5f, 0.1f}), "1.50 of 0.1 {2} {x}");
}

TEST(PerksTest, TheBonusCoinsPerkRaisesWhatAWonLevelPays) {
    struct Case {
        int level;
        int paid;
    } cases[] = {{1, 50}, {2, 55}, {3, 75}};
    for (const Case& c : cases) {
        EconomyWorld w;
        w.game.config->boostersConfig = std::make_shared<BoostersConfig>();
        w.game.config->boostersConfig->baseCoinGain = 50;
        // With a base of 50, the levels pay 50, 50 + 10 % = 55 and 50 + 50 % = 75. The prices of
        // 10 play no part, as the level is set in the store.
        w.incremental->perks.push_back(MakePerk<BonusCoinsPerkConfig>({{0, 0.0f}, {10, 10.0f}, {10, 50.0f}}));
        w.Storage().SetInt("BonusCoinsPerkLevel", c.level);
        w.Boot();
        w.gm->LevelEnded(true, 1);
        EXPECT_EQ(w.gm->coinsGained, c.paid) << c.level;
        EXPECT_EQ(w.currency->currencyValue(), 100 + c.paid) << c.level;
    }
}

}  // namespace
