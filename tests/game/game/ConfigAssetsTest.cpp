// The authored configuration assets load, and the A/B map offers the variants the game is tested with.
#include <gtest/gtest.h>

#include "engine/data/Resources.h"
#include "engine/render/RenderTypes.h"
#include "game/config/GameConfig.h"

namespace {

using namespace Corvane;

// Loads the A/B map with the configurations it refers to and checks that each variant has its
// required parts, then that features are switched by whether a sub-configuration is null. Render
// types are registered before each load, because the configurations bring render assets with them.
// ASSERT guards the pointers that following lines dereference, while EXPECT lets the loop go on
// and report further gaps.
TEST(ConfigAssetsTest, EveryMapEntryLoadsCompletely) {
    Engine::RegisterRenderTypes();
    std::string error;
    auto map = Engine::Resources::Load<OmbrixABConfigMap>("configs/OmbrixABConfigMap", &error);
    ASSERT_NE(map, nullptr) << error;
    // An assertion, because the first entry is read right after it.
    ASSERT_GE(map->configs.size(), 3u);
    EXPECT_EQ(map->configs[0].name, "default");
    for (const ABTestConfigData& entry : map->configs) {
        ASSERT_NE(entry.config, nullptr) << entry.name;
        const GameConfig& c = *entry.config;
        EXPECT_NE(c.physicsConfig, nullptr) << entry.name;
        ASSERT_NE(c.levelsConfig, nullptr) << entry.name;
        EXPECT_FALSE(c.levelsConfig->castles.empty()) << entry.name;
        EXPECT_FALSE(c.levelsConfig->enviros.empty()) << entry.name;
        // Names the castle by its path, since one variant lists many of them.
        for (const BuildingData& b : c.levelsConfig->castles) EXPECT_FALSE(b.cannonballsCount.empty()) << b.buildingPath;
        ASSERT_NE(c.castleMaterialsConfig, nullptr) << entry.name;
        EXPECT_FALSE(c.castleMaterialsConfig->materials.empty()) << entry.name;
        ASSERT_NE(c.soundsConfig, nullptr) << entry.name;
        EXPECT_NE(c.soundsConfig->shotNormal, nullptr) << entry.name;
    }
}

TEST(ConfigAssetsTest, VariantsSwitchFeaturesByTheirSubConfigurations) {
    Engine::RegisterRenderTypes();
    auto map = Engine::Resources::Load<OmbrixABConfigMap>("configs/OmbrixABConfigMap");
    ASSERT_NE(map, nullptr);
    // Searches in map order, so the first entry with a name wins. An unknown name gives null,
    // which the assertion on all four variants catches before any of them is used.
    auto find = [&](const std::string& name) -> std::shared_ptr<GameConfig> {
        for (const auto& e : map->configs)
            if (e.name == name) return e.config;
        return nullptr;
    };
    auto frenzy = find("frenzy"), incremental = find("incremental"), standard = find("default"), list = find("levellist");
    ASSERT_TRUE(frenzy && incremental && standard && list);
    EXPECT_NE(standard->biomeConfig, nullptr) << "the level map replaces the level list";
    EXPECT_TRUE(list->mapConfig && !list->biomeConfig) << "the level list without the level map";
    EXPECT_NE(frenzy->frenzyConfig, nullptr);
    // The frenzy variant leaves the boosters out; a null sub-configuration is how a feature is
    // absent.
    EXPECT_EQ(frenzy->boostersConfig, nullptr);
    EXPECT_NE(incremental->incrementalConfig, nullptr);
    EXPECT_NE(incremental->incrementalConfig->GetPerkConfig<BonusCoinsPerkConfig>(), nullptr);
    ASSERT_NE(standard->boostersConfig, nullptr);
    auto multishot = standard->boostersConfig->GetBoosterConfig<MultishotBoosterItem>();
    ASSERT_NE(multishot, nullptr);
    EXPECT_EQ(multishot->type, ItemType::Booster3);
    // With a single cannonball the booster would be no different from an ordinary shot.
    EXPECT_GT(multishot->cannonballs, 1);
    ASSERT_NE(standard->starsConfig, nullptr);
    // Needs at least one authored reward, as front() requires a list that is not empty.
    EXPECT_EQ(standard->starsConfig->rewards.front().reward.type, ItemType::Coin);
}

}  // namespace
