// The reward screens of the real game drawn offscreen: the star chest opening with its granted reward, and
// the equipped skin's cannon standing in the level; the PNGs are kept.
#include <algorithm>
#include <filesystem>
#include <vector>
#include <string>

#include <gtest/gtest.h>

#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "boot/ProjectContext.h"
#include "common/storage/PersistentStorage.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "image/GameScreens.h"
#include "progression/ChestAwardWindow.h"
#include "progression/CurrencyManager.h"
#include "progression/SaveKeys.h"
#include "progression/SaveManager.h"
#include "shooting/Cannon.h"
#include "shooting/CannonController.h"
#include "ui/ModelRenderTextureMaker.h"

namespace {

using namespace Corvane;

void ChestFrames(Engine::World& world, int n) { GameScreens::Frames(world, n); }

TEST(ChestScreens, AStarChestOpensWithItsStarsAndGivesItsTextureBackAndTheEquippedSkinIsTheCannon) {
    const auto dir = std::filesystem::temp_directory_path() / "bb-chest-screens";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Paths::SetDataDir(dir);
    {
        // Nine stars stored, the pirate cannon equipped.
        Common::PersistentStorage save;
        save.SetInt(SaveKeys::StarsCollected, 9);
        save.SetString(SaveKeys::SkinEquipped, "pirate");
        save.Save();
    }
    CommandLine cl;
    cl.screenshot = (dir / "menu.png").string();  // offscreen rendering
    GameRunner runner(cl);
    ASSERT_TRUE(runner.Start()) << runner.Error();
    Engine::World& world = runner.GetWorld();
    for (int i = 0; i < 600 && runner.CurrentGameState() != GameState::Menu; ++i) ChestFrames(world, 1);
    ChestFrames(world, 90);
    ASSERT_EQ(runner.CurrentGameState(), GameState::Menu);

    auto* cannons = world.FindObjectOfType<CannonController>();
    ASSERT_NE(cannons, nullptr);
    ASSERT_NE(cannons->cannon, nullptr);
    EXPECT_EQ(cannons->cannon->GetGameObject().GetName(), "Cannon_06");
    GameScreens::WriteScreen(world, dir / "menu-pirate-cannon.png");

    auto* chest = world.FindObjectOfType<ChestAwardWindow>(true);
    auto* save = runner.Project().FindService<SaveManager>();
    auto* coins = runner.Project().FindService<CurrencyManager>();
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(save, nullptr);
    ASSERT_NE(coins, nullptr);
    auto* maker = world.FindObjectOfType<ModelRenderTextureMaker>();
    ASSERT_NE(maker, nullptr);
    // The textures the other screens keep (the spin machine, the skin cards); each opening adds one.
    const int kept = maker->ActiveTextureCount();
    save->AddStarsCollected(3);  // a three-star win: 12 stored, one chest
    bool starChestClosed = false;
    EXPECT_TRUE(chest->Open(ECHESTTYPE::STARS, [&] { starChestClosed = true; }));
    EXPECT_TRUE(chest->isOpen());
    EXPECT_EQ(save->StarsCollected(), 2);
    const int balanceBefore = coins->currencyValue();
    ChestFrames(world, 150);  // past the grant
    ASSERT_NE(chest->coinText, nullptr);
    Engine::Label& reward = *chest->coinText;
    EXPECT_TRUE(reward.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(reward.text, ChestAwardWindow::RewardText(chest->Reward()));
    EXPECT_TRUE(reward.GetLayout().missing.empty()) << reward.text;
    EXPECT_TRUE(reward.GetLayout().missingSprites.empty()) << reward.text;
    if (chest->Reward().type == ItemType::Coin) {
        EXPECT_EQ(coins->currencyValue(), balanceBefore + chest->Reward().amount);
    }
    EXPECT_TRUE(save->GetLevelChest(1));
    ASSERT_NE(chest->ChestTexture(), nullptr);  // the 3D chest renders into the window
    EXPECT_EQ(maker->ActiveTextureCount(), kept + 1);
    GameScreens::WriteScreen(world, dir / "star-chest.png");
    // The chest model drew into its texture: many texels differ from the transparent clear colour.
    EXPECT_GT(GameScreens::DrawnShare(*chest->ChestTexture()), 0.1);

    // Its continue closes it and calls back (the level end continues then).
    chest->continueButton->Press();
    ChestFrames(world, 30);
    EXPECT_FALSE(chest->isOpen());
    EXPECT_TRUE(starChestClosed);
    EXPECT_EQ(maker->ActiveTextureCount(), kept);

    // Two stars left: a star chest asked for anyway closes at once and grants nothing.
    const int balanceNow = coins->currencyValue();
    bool closed = false;
    chest->Open(ECHESTTYPE::STARS, [&] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(chest->isOpen());
    ChestFrames(world, 150);
    EXPECT_EQ(coins->currencyValue(), balanceNow);
    EXPECT_EQ(save->StarsCollected(), 2);
    EXPECT_EQ(maker->ActiveTextureCount(), kept);

    // A hundred menu-chest openings take one texture each and give it back as the window completes.
    int most = 0;
    for (int i = 0; i < 100; ++i) {
        chest->Open(ECHESTTYPE::RV, {});
        ChestFrames(world, 2);
        most = std::max(most, maker->ActiveTextureCount());
        chest->ClaimReward();
        chest->continueButton->Press();
        ChestFrames(world, 1);
        ASSERT_EQ(maker->ActiveTextureCount(), kept) << "opening " << i;
    }
    EXPECT_EQ(most, kept + 1);
    RecordProperty("screens", dir.string());
}

}  // namespace
