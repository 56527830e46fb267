// The booster and perk screens of the real game drawn offscreen: the shop, the in-game booster row, the
// booster panel of the newer layout, the perk panel, and a laser burning into the castle. Every label draws
// all of its glyphs and sprites, the panels are on screen, and the PNGs are kept for a look.
#include <filesystem>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "boosters/BoostersManager.h"
#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/BaseballInput.h"
#include "shooting/LaserBehaviour.h"
#include "ui/BoosterButtonsView.h"
#include "ui/BoosterPurchaseButton.h"
#include "ui/PerkViews.h"
#include "ui/PowerUpPanel.h"
#include "ui/StateViews.h"
#include "ui/WindowButtons.h"

namespace {

using namespace Corvane;

/// One offscreen run of the game from its boot scene to the menu, writing its screens into `dir`.
struct BoosterScreensRun {
    std::filesystem::path dir;
    std::unique_ptr<GameRunner> runner;

    explicit BoosterScreensRun(const std::string& name) : dir(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Engine::Paths::SetDataDir(dir);
        CommandLine cl;
        cl.screenshot = (dir / "unused.png").string();  // offscreen rendering
        runner = std::make_unique<GameRunner>(cl);
    }
    Engine::World& World() { return runner->GetWorld(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) World().Tick(1.0f / 60.0f);
    }
    void ToMenu() {
        ASSERT_TRUE(runner->Start()) << runner->Error();
        for (int i = 0; i < 600 && runner->CurrentGameState() != GameState::Menu; ++i) Frames(1);
        Frames(90);  // the boot overlay fades away
        ASSERT_EQ(runner->CurrentGameState(), GameState::Menu);
    }
    void Play() {
        for (UI::GameStateButton* b : World().FindObjectsOfType<UI::GameStateButton>())
            if (b->targetGameState == GameState::Gameplay) b->GetComponent<Engine::Button>()->Press();
        Frames(60);
    }
    template <class T>
    T* Find() {
        return World().FindObjectOfType<T>();
    }
    std::vector<uint8_t> Pixels() {
        return World().GetSystem<Engine::RenderSystem>()->ReadScreen(Engine::Screen::Width(), Engine::Screen::Height());
    }
    void Write(const std::string& name) {
        ASSERT_TRUE(Engine::WritePng((dir / name).string(), Engine::Screen::Width(), Engine::Screen::Height(), Pixels()));
    }
};

/// Every label below `root` that shows text drew all of it, and no text code is left untranslated.
void ExpectLabelsDrawn(Engine::Component& root) {
    std::vector<Engine::Label*> labels;
    root.GetGameObject().GetComponentsInChildren(labels, false);
    EXPECT_FALSE(labels.empty());
    for (Engine::Label* label : labels) {
        if (label->text.empty()) continue;
        const Engine::TextLayout& layout = label->GetLayout();
        EXPECT_TRUE(layout.missing.empty()) << label->text;
        EXPECT_TRUE(layout.missingSprites.empty()) << label->text;
        EXPECT_EQ(label->text.find("LOC_"), std::string::npos) << label->text;
    }
}

/// The share of the rectangle's pixels that differ from the colour the rectangle had in `before`.
float ChangedShare(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, glm::ivec4 rect) {
    const int w = Engine::Screen::Width();
    int changed = 0, total = 0;
    for (int y = std::max(0, rect.y); y < std::min(Engine::Screen::Height(), rect.w); ++y)
        for (int x = std::max(0, rect.x); x < std::min(w, rect.z); ++x, ++total) {
            const size_t i = (static_cast<size_t>(y) * w + x) * 4;
            changed += std::abs(before[i] - after[i]) + std::abs(before[i + 1] - after[i + 1]) +
                           std::abs(before[i + 2] - after[i + 2]) > 60;
        }
    return total ? static_cast<float>(changed) / total : 0.0f;
}

glm::ivec4 ScreenRect(Engine::Component& c) {
    glm::vec3 corners[4];
    c.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);  // overlay canvas: world units are pixels
    return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[2].x),
            static_cast<int>(corners[2].y)};
}

TEST(BoosterScreensImage, ShopRowAndLaserOfTheOlderLayout) {
    BoosterScreensRun run("bb-booster-screens-older");
    run.ToMenu();
    const std::vector<uint8_t> menu = run.Pixels();
    auto* shop = run.Find<UI::OpenWindowButton>();
    ASSERT_NE(shop, nullptr);
    shop->GetComponent<Engine::Button>()->Press();
    run.Frames(30);
    auto* offer = run.Find<UI::RandomBoosterPurchaseButton>();
    ASSERT_NE(offer, nullptr);
    ExpectLabelsDrawn(*shop->window);
    run.Write("shop.png");
    EXPECT_GT(ChangedShare(menu, run.Pixels(), ScreenRect(*offer)), 0.3f) << "the offers cover the menu";
    shop->window->Close(true);

    run.Play();
    auto* row = run.World().FindObjectOfType<UI::BoosterButtonsView>();
    ASSERT_NE(row, nullptr);
    EXPECT_GE(row->GetComponent<Engine::CanvasGroup>()->alpha, 0.79f);
    ExpectLabelsDrawn(*row);
    run.Write("booster-row.png");

    // The laser, picked on the row and fired at the castle.
    UI::UseBoosterButton* laserButton = nullptr;
    for (UI::UseBoosterButton* b : run.World().FindObjectsOfType<UI::UseBoosterButton>())
        if (b->booster->type == ItemType::Booster2) laserButton = b;
    ASSERT_NE(laserButton, nullptr);
    laserButton->OnClicked();
    const std::vector<uint8_t> aiming = run.Pixels();
    auto* levels = run.Find<LevelManager>();
    const Engine::Camera* camera = Engine::Camera::Main(run.World());
    const glm::vec3 castle = levels->targetObject->GetTransform().GetPosition() + glm::vec3(0, 2, 0);
    const glm::vec2 aim(camera->WorldToScreenPoint(castle));
    LaserBehaviour* beam = nullptr;
    Engine::SubscriptionSet subs;
    subs += LaserBehaviour::OnLaseringStarted.Subscribe([&](LaserBehaviour* l) { beam = l; });
    // Confirm the aim as the input does once both bars stopped.
    BaseballInput::On2DInputConfirmed.Raise(aim.x, aim.y);
    run.Frames(20);
    ASSERT_NE(beam, nullptr);
    EXPECT_LT(beam->BeamLength(), LaserBehaviour::kMaxLength);
    run.Write("laser.png");
    const glm::vec2 muzzle(camera->WorldToScreenPoint(beam->ray().origin));
    const glm::vec2 end(camera->WorldToScreenPoint(beam->ray().origin + beam->ray().direction * beam->BeamLength()));
    const glm::vec2 middle = (muzzle + end) * 0.5f;
    const glm::ivec2 c(middle);
    EXPECT_GT(ChangedShare(aiming, run.Pixels(), {c.x - 4, c.y - 4, c.x + 4, c.y + 4}), 0.3f) << "the beam is drawn";
}

TEST(BoosterScreensImage, BoosterPanelOfTheNewerLayout) {
    BoosterScreensRun run("bb-booster-screens-newer");
    const std::shared_ptr<GameConfig> config = Engine::Resources::Load<GameConfig>("configs/GameConfig");
    ASSERT_NE(config, nullptr);
    config->shouldUseNewUI = true;  // the cached configuration the run selects
    run.ToMenu();
    run.Play();
    auto* opener = run.Find<UI::PowerPanelViewButton>();
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(run.Find<UI::BoosterButtonsView>(), nullptr);
    ASSERT_TRUE(opener->IsShown());
    run.Write("booster-opener.png");
    const std::vector<uint8_t> before = run.Pixels();
    opener->GetComponent<Engine::Button>()->Press();
    run.Frames(30);
    auto* panel = run.Find<UI::PowerUpPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Buttons().size(), 3u);
    ExpectLabelsDrawn(*panel);
    run.Write("booster-panel.png");
    for (UI::PowerUpButton* button : panel->Buttons())
        EXPECT_GT(ChangedShare(before, run.Pixels(), ScreenRect(*button)), 0.3f) << "each booster button is drawn";
    config->shouldUseNewUI = false;
}

TEST(BoosterScreensImage, PerkPanelOfTheMenu) {
    BoosterScreensRun run("bb-perk-screen");
    OmbrixABManager::ForceForRun("incremental");  // the configuration with perks
    run.ToMenu();
    run.Frames(30);  // the first tab opens the panel
    auto* perks = run.Find<UI::PerksUpgradeView>();
    ASSERT_NE(perks, nullptr);
    EXPECT_TRUE(perks->IsOpened());
    ExpectLabelsDrawn(*perks);
    EXPECT_NE(perks->contentHeader->text.find("(1)"), std::string::npos) << perks->contentHeader->text;
    run.Write("perks.png");
    OmbrixABManager::ForceForRun("");
}

}  // namespace
