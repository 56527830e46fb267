// The spin machine and the skins window of the real game drawn offscreen: the 3D machine with its reels
// turning, the rewards granted with their lines and a second pull for a watched video; the grid of cannon
// cards, locked ones greyed, and a card's tap equipping its cannon. The PNGs are kept.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "boosters/ItemsManager.h"
#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "boot/ProjectContext.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "image/GameScreens.h"
#include "progression/CurrencyManager.h"
#include "progression/SkinManager.h"
#include "progression/SkinsWindow.h"
#include "progression/SpinMachineBehaviour.h"
#include "progression/SpinMachineWindow.h"
#include "shooting/Cannon.h"
#include "shooting/CannonController.h"
#include "ui/ModelRenderTextureMaker.h"
#include "ui/Window.h"

namespace {

using namespace Corvane;

void SpinFrames(Engine::World& world, int n) {
    GameScreens::Frames(world, n);
}

/// Coins plus every booster count: what the player owns of the spin's rewards.
int SpinRewardsOwned(CurrencyManager& coins, ItemsManager& items) {
    return coins.currencyValue() + items.GetItemCount(ItemType::Booster1) +
           items.GetItemCount(ItemType::Booster2) + items.GetItemCount(ItemType::Booster3);
}

TEST(SpinMachineScreens, TheMachinePaysWhatItsReelsShowAndTheSkinCardsEquipTheirCannons) {
    const auto dir = std::filesystem::temp_directory_path() / "bb-spin-screens";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Paths::SetDataDir(dir);
    CommandLine cl;
    cl.screenshot = (dir / "menu.png").string();  // offscreen rendering
    GameRunner runner(cl);
    ASSERT_TRUE(runner.Start()) << runner.Error();
    Engine::World& world = runner.GetWorld();
    for (int i = 0; i < 600 && runner.CurrentGameState() != GameState::Menu; ++i) SpinFrames(world, 1);
    SpinFrames(world, 30);

    auto* window = world.FindObjectOfType<SpinMachineWindow>(true);
    auto* maker = world.FindObjectOfType<ModelRenderTextureMaker>();
    auto* coins = runner.Project().FindService<CurrencyManager>();
    auto* items = runner.Project().FindService<ItemsManager>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(items, nullptr);
    SpinMachineBehaviour* machine = window->Machine();
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(machine->config(), nullptr);
    ASSERT_EQ(machine->wheels.size(), 3u);
    ASSERT_NE(window->MachineTexture(), nullptr);

    const int texturesBefore = maker->ActiveTextureCount();
    bool closed = false;
    window->Open([&] { closed = true; });
    SpinFrames(world, 30);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->isSpinAvailable());
    GameScreens::WriteScreen(world, dir / "spin-ready.png");

    std::vector<std::vector<RewardData>> granted;
    auto sub =
        window->OnRewardsGranted.Subscribe([&](const std::vector<RewardData>& r) { granted.push_back(r); });
    const int before = SpinRewardsOwned(*coins, *items);
    window->Spin();
    SpinFrames(world, 90);  // 1.5 s: every reel still turning
    EXPECT_TRUE(window->IsSpinning());
    for (SpinMachineWheelBehaviour* reel : machine->wheels) EXPECT_TRUE(reel->IsTurning());
    GameScreens::WriteScreen(world, dir / "spin-mid.png");
    // The machine drew into its texture: a good part of it is not the transparent clear colour.
    EXPECT_GT(GameScreens::DrawnShare(*window->MachineTexture()), 0.15);

    SpinFrames(world, 60 * 3 + 30);  // past the rewards (3.5 s after the lever's 0.3 s)
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_FALSE(window->IsSpinning());
    // The reels settled on the symbols the rewards were paid for.
    std::vector<ItemType> shown;
    for (SpinMachineWheelBehaviour* reel : machine->wheels) {
        EXPECT_FALSE(reel->IsTurning());
        shown.push_back(reel->FacingField());
    }
    EXPECT_EQ(shown, machine->CurrentFields());
    int paid = 0;
    std::string lines;
    for (const RewardData& reward : granted[0]) {
        paid += reward.amount;
        lines += SpinMachineWindow::RewardLine(reward);
    }
    EXPECT_EQ(SpinRewardsOwned(*coins, *items), before + paid);
    ASSERT_NE(window->earnText, nullptr);
    EXPECT_EQ(window->earnText->text, lines);
    EXPECT_TRUE(window->earnText->GetLayout().missingSprites.empty()) << lines;
    EXPECT_TRUE(window->IsDoubleOffered());
    SpinFrames(world, 30);
    GameScreens::WriteScreen(world, dir / "spin-rewards.png");

    // The second pull: a watched video makes one more spin available, and only one.
    window->OnDoubleClick();
    SpinFrames(world, 60 * 6);  // the house video plays to its end
    EXPECT_TRUE(window->isSpinAvailable());
    window->Spin();
    SpinFrames(world, 60 * 4 + 30);
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_FALSE(window->IsDoubleOffered());
    EXPECT_FALSE(closed);
    Engine::PointerEventData tap;
    window->OnPointerDown(tap);  // the tap after the rewards closes
    EXPECT_TRUE(closed);
    EXPECT_FALSE(window->IsOpen());
    // The machine and its texture are made once and kept for the next boss level.
    EXPECT_EQ(maker->ActiveTextureCount(), texturesBefore);

    // The skins window: one card per skin, each drawing its own cannon; only the default one owned.
    auto* skins = world.FindObjectOfType<SkinsWindowController>(true);
    auto* cannons = world.FindObjectOfType<CannonController>();
    ASSERT_NE(skins, nullptr);
    ASSERT_NE(cannons, nullptr);
    ASSERT_GE(skins->elements.size(), 6u);
    auto* skinsWindow = skins->GetComponent<UI::Window>();
    ASSERT_NE(skinsWindow, nullptr);
    skinsWindow->Open(true);
    SpinFrames(world, 20);
    GameScreens::WriteScreen(world, dir / "skins.png");
    std::vector<std::vector<uint8_t>> pictures;
    for (SkinElement* card : skins->elements) {
        ASSERT_NE(card->Texture(), nullptr) << card->MyData().name;
        EXPECT_GT(GameScreens::DrawnShare(*card->Texture()), 0.05) << card->MyData().name << " draws its cannon";
        pictures.push_back(card->Texture()->ReadPixels());
        EXPECT_EQ(card->IsUnlocked(), card == skins->elements.front()) << card->MyData().name;
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << "cards " << i << " and " << j << " show the same cannon";
    // A locked card tells its level; an owned one equips its cannon, which the controller builds at once.
    SkinElement* locked = skins->elements[1];
    locked->Equip();
    EXPECT_TRUE(skins->infoWindow->isOpen());
    EXPECT_NE(skins->text->text.find(std::to_string(locked->MyData().requiredLevel)), std::string::npos);
    skins->infoWindow->Close(true);
    auto* skinManager = runner.Project().FindService<SkinManager>();
    ASSERT_NE(skinManager, nullptr);
    skinManager->TryToUnlock(locked->MyData());
    EXPECT_TRUE(locked->IsUnlocked());
    locked->Equip();
    SpinFrames(world, 5);
    EXPECT_EQ(cannons->cannonData, locked->MyData().name);
    ASSERT_NE(cannons->cannon, nullptr);
    EXPECT_EQ(cannons->cannon->GetGameObject().GetName(),
              locked->MyData().cannonTemplate->root.value("name", ""));
    EXPECT_TRUE(locked->IsMarkedEquipped());
    EXPECT_FALSE(skins->elements.front()->IsMarkedEquipped());
    GameScreens::WriteScreen(world, dir / "skins-equipped.png");
    RecordProperty("screens", dir.string());
}

}  // namespace
