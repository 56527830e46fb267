// The coin screens of the real game drawn offscreen: the menu's balance and idle-coins offer, the claim that
// pays it, and the coins row of the level-end screen; no label misses a glyph or a sprite, and the PNGs are kept.
#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "boosters/PerksManager.h"
#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "boot/ProjectContext.h"
#include "common/storage/PersistentStorage.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/ClaimIdleCoinsView.h"
#include "progression/CurrencyManager.h"
#include "progression/CurrencyView.h"
#include "progression/EarnedCoinsLabel.h"
#include "progression/PurchasingManager.h"
#include "ui/GameCompletedViewManager.h"

namespace {

using namespace Corvane;

void Frames(Engine::World& world, int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0f / 60.0f);
}

void WriteCoinScreen(Engine::World& world, const std::filesystem::path& path) {
    Engine::RenderSystem* renderer = world.GetSystem<Engine::RenderSystem>();
    ASSERT_NE(renderer, nullptr);
    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    ASSERT_TRUE(Engine::WritePng(path.string(), w, h, renderer->ReadScreen(w, h)));
}

/// The label's text, after checking that it is shown and that its fonts and the atlas drew all of it.
std::string ShownText(Engine::Label* label) {
    EXPECT_NE(label, nullptr);
    if (!label) return "";
    EXPECT_TRUE(label->GetGameObject().ActiveInHierarchy()) << label->text;
    const Engine::TextLayout& layout = label->GetLayout();
    EXPECT_TRUE(layout.missing.empty()) << label->text;
    EXPECT_TRUE(layout.missingSprites.empty()) << label->text;
    return label->text;
}

/// How many pixels inside `rect` on screen differ from the pixel at its corner: a drawn label is far from 0.
int InkPixels(Engine::World& world, Engine::RectTransform& rect) {
    Engine::RenderSystem* renderer = world.GetSystem<Engine::RenderSystem>();
    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    const std::vector<uint8_t> pixels = renderer->ReadScreen(w, h);
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);  // overlay canvas: world units are screen pixels
    const int x0 = std::max(0, static_cast<int>(corners[0].x)), y0 = std::max(0, static_cast<int>(corners[0].y));
    const int x1 = std::min(w - 1, static_cast<int>(corners[2].x)), y1 = std::min(h - 1, static_cast<int>(corners[2].y));
    auto at = [&](int x, int y) { return &pixels[(static_cast<size_t>(y) * w + x) * 4]; };
    const uint8_t* background = at(x0, y0);
    int ink = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const uint8_t* p = at(x, y);
            if (std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) + std::abs(p[2] - background[2]) > 60) ++ink;
        }
    return ink;
}

TEST(CoinScreens, MenuShowsTheBalanceAndTheIdleOfferAndTheLevelEndItsCoins) {
    const auto dir = std::filesystem::temp_directory_path() / "bb-coin-screens";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Paths::SetDataDir(dir);
    {
        // A returning player: 1234 coins, away for two hours since the idle period began.
        Common::PersistentStorage save;
        save.SetInt(CurrencyManager::CurrencyKey, 1234);
        save.SetDate(PerksManager::lastIdleCoinsStorageKey,
                     std::chrono::time_point_cast<Common::Ticks>(std::chrono::system_clock::now() - std::chrono::hours(2)));
        save.Save();
    }
    CommandLine cl;
    cl.screenshot = (dir / "menu.png").string();  // offscreen rendering
    cl.config = "incremental";  // the configuration with perks and idle coins
    GameRunner runner(cl);
    ASSERT_TRUE(runner.Start()) << runner.Error();
    Engine::World& world = runner.GetWorld();
    for (int i = 0; i < 600 && runner.CurrentGameState() != GameState::Menu; ++i) Frames(world, 1);
    Frames(world, 90);  // the boot overlay fades away
    ASSERT_EQ(runner.CurrentGameState(), GameState::Menu);
    // The composition of the real game scenes binds the economy's services.
    EXPECT_NE(runner.Project().FindService<CurrencyManager>(), nullptr);
    EXPECT_NE(runner.Project().FindService<PerksManager>(), nullptr);
    EXPECT_NE(runner.Project().FindService<PurchasingManager>(), nullptr);

    auto* balance = world.FindObjectOfType<CurrencyView>();
    auto* offer = world.FindObjectOfType<ClaimIdleCoinsView>();
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(offer, nullptr);
    auto* balanceLabel = balance->GetComponentInChildren<Engine::Label>();
    EXPECT_EQ(ShownText(balanceLabel), "1234<sprite name=Coin>");
    // Ten coins an hour doubled by the idle perk's first level: two hours offer 40.
    const std::string offerText = ShownText(offer->contentText);
    EXPECT_NE(offerText.find("40"), std::string::npos) << offerText;
    EXPECT_EQ(offerText.find("LOC_"), std::string::npos) << offerText;
    EXPECT_EQ(offer->GetComponent<Engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(offer->tapToStart->alpha, 0.0f);  // the play prompt waits for the claim
    WriteCoinScreen(world, dir / "menu-idle-offer.png");
    EXPECT_GT(InkPixels(world, *balanceLabel->GetComponent<Engine::RectTransform>()), 200);
    EXPECT_GT(InkPixels(world, *offer->contentText->GetComponent<Engine::RectTransform>()), 500);

    offer->claimButton->onClick();
    Frames(world, 30);  // the balance counts up over 0.3 s
    EXPECT_EQ(balanceLabel->text, "1274<sprite name=Coin>");
    EXPECT_EQ(offer->GetComponent<Engine::CanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(offer->tapToStart->alpha, 1.0f);
    WriteCoinScreen(world, dir / "menu-claimed.png");

    auto* earned = world.FindObjectOfType<EarnedCoinsLabel>();  // the coins row of the layout shown
    UI::IGameCompletedView* completed = runner.Project().FindService<UI::GameCompletedViewManager>()->view;
    ASSERT_NE(earned, nullptr);
    ASSERT_NE(completed, nullptr);
    earned->OnLevelEnded(3, 55, true);
    completed->Open({}, 3, false, 2);
    Frames(world, 60);
    auto* earnedLabel = earned->GetComponent<Engine::Label>();
    EXPECT_EQ(ShownText(earnedLabel), "+55<sprite name=\"Coin\">");
    WriteCoinScreen(world, dir / "level-end-coins.png");
    EXPECT_GT(InkPixels(world, *earnedLabel->GetComponent<Engine::RectTransform>()), 200);
    RecordProperty("screens", dir.string());
}

}  // namespace
