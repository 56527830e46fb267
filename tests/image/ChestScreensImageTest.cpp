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
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "image/GameScreens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progression/ChestAwardWindow.h"
#include "progression/LevelChest.h"
#include "progression/CurrencyManager.h"
#include "progression/SaveKeys.h"
#include "progression/SaveManager.h"
#include "shooting/Cannon.h"
#include "shooting/CannonController.h"
#include "ui/ModelRenderTextureMaker.h"
#include "ui/Window.h"

namespace {

using namespace Corvane;

void ChestFrames(Engine::World& world, int n) { GameScreens::Frames(world, n); }

/// Texels of a square model texture of `size` covered by `bounds` as the rig camera sees it.
struct ChestTexels {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
ChestTexels ChestProject(const Engine::Camera& camera, const Engine::Bounds& bounds, int size) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        const glm::vec3 v = camera.WorldToViewportPoint(bounds.center + sign * bounds.extents);
        lo = glm::min(lo, glm::vec2(v));
        hi = glm::max(hi, glm::vec2(v));
    }
    const auto texel = [size](float v) { return std::clamp(static_cast<int>(v * static_cast<float>(size)), 0, size); };
    return {texel(lo.x), texel(lo.y), texel(hi.x), texel(hi.y)};
}
/// Share of the texels in `r` whose colour differs clearly between two readings of one texture.
double ChestChangedShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int size, ChestTexels r) {
    size_t changed = 0, all = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
            int diff = 0;
            for (size_t c = 0; c < 4; ++c) diff += std::abs(int(a[i + c]) - int(b[i + c]));
            changed += diff > 60 ? 1 : 0;
            ++all;
        }
    return all ? static_cast<double>(changed) / static_cast<double>(all) : 0.0;
}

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
    // One second in the chest has popped in and wiggles with its lid shut.
    ChestFrames(world, 60);
    ASSERT_NE(chest->ChestTexture(), nullptr);
    ASSERT_NE(chest->ChestAnimator(), nullptr) << "the chest model is animated";
    EXPECT_TRUE(chest->ChestAnimator()->IsInState("Wiggle"));
    Engine::MeshRenderer* lid = nullptr;
    Engine::MeshRenderer* base = nullptr;
    std::vector<Engine::MeshRenderer*> parts;
    chest->ChestAnimator()->GetGameObject().GetComponentsInChildren(parts, true);
    for (Engine::MeshRenderer* part : parts) {
        if (part->GetGameObject().GetName() == "LidShape") lid = part;
        if (part->GetGameObject().GetName() == "Base") base = part;
    }
    ASSERT_NE(lid, nullptr);
    ASSERT_NE(base, nullptr);
    const Engine::Camera* chestCamera = maker->FindMRTO(chest->ChestTexture())->cam;
    const int texSize = 1024;
    const ChestTexels lidClosed = ChestProject(*chestCamera, lid->GetBounds(), texSize);
    const ChestTexels baseRect = ChestProject(*chestCamera, base->GetBounds(), texSize);
    const std::vector<uint8_t> closedTexels = chest->ChestTexture()->ReadPixels();
    ASSERT_EQ(closedTexels.size(), size_t(texSize) * texSize * 4);
    GameScreens::WriteScreen(world, dir / "star-chest-closed.png");
    ASSERT_TRUE(Engine::WritePng((dir / "star-chest-model-closed.png").string(), texSize, texSize, closedTexels));
    const float lidTopClosed = lid->GetBounds().Max().y;
    ChestFrames(world, 90);  // past the grant: the lid flies open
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
    ChestFrames(world, 60);  // the lid rests open and the reward burst has faded
    EXPECT_TRUE(chest->ChestAnimator()->IsInState("Opened"));
    EXPECT_GT(lid->GetBounds().Max().y, lidTopClosed + 0.3f) << "the lid swings up";
    GameScreens::WriteScreen(world, dir / "star-chest.png");
    // The chest model drew into its texture: many texels differ from the transparent clear colour.
    EXPECT_GT(GameScreens::DrawnShare(*chest->ChestTexture()), 0.1);
    // Where the shut lid was the picture changed; the chest's lower half stayed as it was.
    const std::vector<uint8_t> openTexels = chest->ChestTexture()->ReadPixels();
    ASSERT_TRUE(Engine::WritePng((dir / "star-chest-model-open.png").string(), texSize, texSize, openTexels));
    ChestTexels lowerBase = baseRect;
    lowerBase.y1 = (baseRect.y0 + baseRect.y1) / 2;
    EXPECT_GT(ChestChangedShare(closedTexels, openTexels, texSize, lidClosed), 0.3);
    EXPECT_LT(ChestChangedShare(closedTexels, openTexels, texSize, lowerBase), 0.1);

    // Its continue closes it and calls back (the level end continues then).
    chest->continueButton->Press();
    EXPECT_FALSE(chest->isOpen());
    EXPECT_TRUE(starChestClosed);
    ChestFrames(world, 9);  // mid fade: the lid is shutting on screen
    ASSERT_NE(chest->ChestAnimator(), nullptr);
    EXPECT_TRUE(chest->ChestAnimator()->IsInState("Closing"));
    ChestFrames(world, 21);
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
        world.Tick(0.35f);  // one long frame covers the window's fade out
        ASSERT_EQ(maker->ActiveTextureCount(), kept) << "opening " << i;
    }
    EXPECT_EQ(most, kept + 1);

    // A level chest acquired in play: its icon pops up over the screen, flies off and fades out.
    auto* icon = world.FindObjectOfType<ChestView>(true);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->image, nullptr);
    auto* chests = runner.Project().FindService<ChestManager>();
    ASSERT_NE(chests, nullptr);
    chests->ChestAquired();
    ChestFrames(world, 30);
    EXPECT_GT(icon->image->color.a, 0.9f);
    EXPECT_GT(icon->GetComponent<Engine::CanvasGroup>()->alpha, 0.9f);
    GameScreens::WriteScreen(world, dir / "level-chest-icon.png");
    ChestFrames(world, 120);
    EXPECT_FALSE(icon->GetComponent<UI::Window>()->isOpen());
    RecordProperty("screens", dir.string());
}

}  // namespace
