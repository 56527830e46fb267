// Cannon skins: unlocking by the levels won, ownership and the equipped skin across restarts.
#include <gtest/gtest.h>

#include "game/progression/EconomyFixture.h"
#include "progression/SkinManager.h"

namespace {

using namespace EconomyTesting;

// Bronze and iron share level 5 so that one win unlocks two skins. The list order matters: it
// gives the indices 0 to 3 used for equipping, and the order of the unlock events.
std::shared_ptr<SkinConfig> MakeSkins() {
    auto config = std::make_shared<SkinConfig>();
    for (auto [name, level] : {std::pair{"default", 1}, {"bronze", 5}, {"iron", 5}, {"royal", 12}}) {
        SkinData skin;
        skin.name = name;
        skin.requiredLevel = level;
        config->skins.push_back(skin);
    }
    return config;
}

// The skin config outlives the economy and is handed to each new one, so a restart changes the
// saved state only.
struct SkinWorld {
    std::shared_ptr<SkinConfig> skins = MakeSkins();
    std::unique_ptr<EconomyWorld> economy = std::make_unique<EconomyWorld>();

    SkinWorld() {
        // Config and binding must be in place before Boot, which creates the non-lazy SkinManager.
        Configure(*economy);
        economy->Boot();
    }
    void Configure(EconomyWorld& w) {
        w.game.config->skinConfig = skins;
        w.game.scene.Bind<SkinManager>().AsSingle().NonLazy();
    }
    void Restart() {
        // The old world is handed over and replaced. Configure runs on the new one too, since
        // bindings do not carry over.
        economy = Relaunch(std::move(economy), [this](EconomyWorld& next) { Configure(next); });
    }
    // Resolved on each call, so it follows a restart. A reference kept from before Restart would
    // dangle.
    SkinManager& Skins() { return *economy->game.scene.Resolve<SkinManager>(); }
    SaveManager& Save() { return economy->game.Save(); }
    // Zero stars mean a lost level.
    void LevelEnds(int level, int stars) { economy->gm->OnLevelCompleted(level, stars, 0, 0, 0); }
};

TEST(SkinTest, TheDefaultSkinIsOwnedFromTheFirstQuestion) {
    SkinWorld w;
    EXPECT_TRUE(w.Skins().IsOwned("default"));
    // A fresh save has no list at all, so finding one here shows that the skin manager has put the
    // default skin in it.
    ASSERT_NE(w.Save().SkinsOwned(), nullptr);
    EXPECT_EQ(*w.Save().SkinsOwned(), (Common::StringList{"default"}));
    EXPECT_FALSE(w.Skins().IsOwned("Default"));  // names are exact
    EXPECT_FALSE(w.Skins().IsOwned("bronze"));
}

TEST(SkinTest, WonLevelsUnlockSkinsInListOrderAndTheyStayOwnedAcrossRestarts) {
    SkinWorld w;
    std::vector<std::string> unlocked;
    auto sub = w.Skins().OnSkinUnlocked.Subscribe([&](const SkinData& skin) { unlocked.push_back(skin.name); });
    w.LevelEnds(4, 3);
    EXPECT_TRUE(unlocked.empty());
    w.LevelEnds(5, 1);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"bronze", "iron"}));
    w.LevelEnds(12, 0);  // lost: nothing
    w.LevelEnds(3, 2);   // an old level replayed: nothing new
    EXPECT_EQ(unlocked.size(), 2u);
    // Ends the subscription before the restart destroys the manager that owns the event.
    sub = {};

    w.Restart();
    EXPECT_TRUE(w.Skins().IsOwned("bronze"));
    EXPECT_TRUE(w.Skins().IsOwned("iron"));
    EXPECT_FALSE(w.Skins().IsOwned("royal"));
    w.LevelEnds(12, 2);
    EXPECT_TRUE(w.Skins().IsOwned("royal"));
}

TEST(SkinTest, TheEquippedSkinIsSavedAndUnknownNamesFallBackToTheDefault) {
    SkinWorld w;
    EXPECT_EQ(w.Skins().GetEquipped().name, "default");
    std::vector<std::string> equipped;
    auto sub = w.Skins().OnSkinEquipped.Subscribe([&](const SkinData& skin) { equipped.push_back(skin.name); });
    // Index 2 is iron, and the next one, index 3, is royal. Neither was unlocked in this world, so
    // equipping does not depend on ownership.
    w.Skins().EquipSkin(2);
    w.Skins().PickNext();
    EXPECT_EQ(equipped, (std::vector<std::string>{"iron", "royal"}));
    sub = {};
    w.Restart();
    EXPECT_TRUE(w.Skins().IsEquipped("royal"));
    EXPECT_EQ(w.Skins().GetEquipped().name, "royal");
    w.Skins().PickNext();  // wraps to the first
    EXPECT_EQ(w.Skins().GetEquipped().name, "default");
    w.Skins().EquipSkin(std::string("gone"));
    // The unknown name is stored as given. The fallback happens when the equipped skin is looked
    // up, and the save is not corrected.
    EXPECT_EQ(w.Save().EquippedCannonSkin(), "gone");
    EXPECT_EQ(w.Skins().GetEquipped().name, "default");
}

}  // namespace
