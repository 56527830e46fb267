// The in-game HUD, the game-over screen with its revive offer and skip, the dynamite skip overlay and the
// star completion screen of the real game, drawn offscreen in both layouts on a phone (1080x1920), a tall
// phone (1080x2520) and a tablet (1536x2048). Every element is on screen and drawn, no two controls of a
// screen overlap, no label misses a glyph or shows a text code, and the PNGs are kept for a look.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "boot/ProjectContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "game/config/GameConfig.h"
#include "ui/GameCompletedViewManager.h"
#include "ui/GameOverView.h"
#include "ui/GameOverViewManager.h"
#include "ui/StateViews.h"
#include "ui/failure/ReviveView.h"
#include "ui/failure/SkipViews.h"
#include "ui/hud/HudViews.h"
#include "ui/hud/LevelProgressBar.h"
#include "ui/levelend/NewStarLevelCompleteView.h"
#include "ScreenLayoutChecks.h"

namespace {

using namespace Corvane;

/// One offscreen run of the game at a screen size, in one layout.
struct EndScreensRun {
    std::filesystem::path dir;
    std::unique_ptr<GameRunner> runner;
    std::shared_ptr<GameConfig> config;
    std::string prefix;

    EndScreensRun(bool newUI, int width, int height)
        : dir(std::filesystem::temp_directory_path() / "bb-level-end-screens") {
        std::filesystem::create_directories(dir);
        const std::filesystem::path data = dir / ("data-" + std::to_string(newUI) + std::to_string(width) + std::to_string(height));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Engine::Paths::SetDataDir(data);
        prefix = std::string(newUI ? "new" : "classic") + "-" + std::to_string(width) + "x" + std::to_string(height) + "-";
        CommandLine cl;
        cl.screenshot = (dir / "unused.png").string();  // offscreen rendering
        cl.width = width;
        cl.height = height;
        runner = std::make_unique<GameRunner>(cl);
        EXPECT_TRUE(runner->Start()) << runner->Error();
        config = Engine::Resources::Load<GameConfig>("configs/GameConfig");
        config->shouldUseNewUI = newUI;  // the cached configuration the run selects
    }
    ~EndScreensRun() { config->shouldUseNewUI = false; }
    Engine::World& World() { return runner->GetWorld(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) World().Tick(1.0f / 60.0f);
    }
    void ToMenu() {
        for (int i = 0; i < 600 && runner->CurrentGameState() != GameState::Menu; ++i) Frames(1);
        Frames(90);  // the boot overlay fades away
        ASSERT_EQ(runner->CurrentGameState(), GameState::Menu);
    }
    template <class T>
    T* Service() {
        return runner->Project().FindService<T>();
    }
    std::vector<uint8_t> Pixels() {
        return World().GetSystem<Engine::RenderSystem>()->ReadScreen(Engine::Screen::Width(), Engine::Screen::Height());
    }
    void Write(const std::string& name) {
        ASSERT_TRUE(Engine::WritePng((dir / (prefix + name)).string(), Engine::Screen::Width(), Engine::Screen::Height(), Pixels()));
    }
};

/// Every shown label below `root` drew all of its text, shows no code and lies on screen; its shown controls
/// are on screen and apart.
void ExpectScreenHolds(Engine::Component& root, const std::string& what) {
    EXPECT_GT(ScreenChecks::ExpectLabelsWhole(root.GetGameObject(), what), 0) << what;
    ScreenChecks::ExpectControlsApartAndOnScreen(ScreenChecks::ShownControls({&root.GetGameObject()}), what);
}

struct EndScreenLayout {
    bool newUI;
    int width, height;
};

class LevelEndScreensImage : public ::testing::TestWithParam<EndScreenLayout> {};

TEST_P(LevelEndScreensImage, HudGameOverSkipAndCompletionAreDrawnWhole) {
    const EndScreenLayout layout = GetParam();
    EndScreensRun run(layout.newUI, layout.width, layout.height);
    run.ToMenu();
    ASSERT_EQ(Engine::Screen::Width(), layout.width);
    const std::vector<uint8_t> menu = run.Pixels();
    for (UI::GameStateButton* b : run.World().FindObjectsOfType<UI::GameStateButton>())
        if (b->targetGameState == GameState::Gameplay) b->GetComponent<Engine::Button>()->Press();
    run.Frames(60);
    auto* game = run.Service<GameManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->gameState, GameState::Gameplay);

    // The HUD: the bar with both level numbers and the counter are drawn over the level.
    auto* bar = run.World().FindObjectOfType<UI::LevelProgressBar>();
    auto* counter = run.World().FindObjectOfType<UI::BulletLimitView>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(counter, nullptr);
    run.Write("hud.png");
    const std::vector<uint8_t> hud = run.Pixels();
    EXPECT_GT(ScreenChecks::ChangedShare(menu, hud, ScreenChecks::PixelsOf(*bar)), 0.2f) << "the progress bar is drawn";
    EXPECT_GT(ScreenChecks::ChangedShare(menu, hud, ScreenChecks::PixelsOf(*counter)), 0.2f) << "the cannonball counter is drawn";
    EXPECT_EQ(counter->GetComponentInChildren<Engine::Label>()->text, std::to_string(game->cannonballsRemainingCount()));
    EXPECT_EQ(bar->currentLevelLabel->text, "1");
    EXPECT_EQ(bar->nextLevelLabel->text, "2");
    ExpectScreenHolds(*bar->GetComponentInParent<UI::GameStateWindow>(), "hud");

    // The loss: the game-over screen with its revive countdown and the skip.
    game->SetCannonballsRemainingCount(0);
    game->FinishLevel(false, false);
    run.Frames(40);
    UI::GameOverView* gameOver = run.Service<UI::GameOverViewManager>()->view;
    ASSERT_NE(gameOver, nullptr);
    ASSERT_TRUE(gameOver->isOpen());
    ASSERT_TRUE(gameOver->reviveGroup->IsRunning()) << "a video is available: the revive is offered";
    run.Write("game-over.png");
    const std::vector<uint8_t> lost = run.Pixels();
    EXPECT_GT(ScreenChecks::ChangedShare(hud, lost, ScreenChecks::PixelsOf(*gameOver->reviveGroup->revive)), 0.3f) << "the revive button is drawn";
    EXPECT_GT(ScreenChecks::ChangedShare(hud, lost, ScreenChecks::PixelsOf(*gameOver->retryButton)), 0.3f) << "the retry button is drawn";
    EXPECT_NE(gameOver->coinsText->text.find('%'), std::string::npos) << gameOver->coinsText->text;
    ExpectScreenHolds(*gameOver, "game over");

    // A paid dynamite skip shows its overlay.
    game->ChangeMenuState(MenuState::SkipVideo);
    run.Frames(30);
    auto* skip = run.World().FindObjectOfType<UI::SkipView>();
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->isOpen());
    run.Write("skip.png");
    EXPECT_GT(ScreenChecks::ChangedShare(hud, run.Pixels(), ScreenChecks::PixelsOf(*skip->plunger)), 0.3f) << "the dynamite is drawn";
    ExpectScreenHolds(*skip, "skip");
    game->ChangeMenuState(MenuState::None);

    // The win: three stars fly in, the chest bar fills, the coins and their multiplier show.
    game->FinishLevel(true, false);
    UI::IGameCompletedView* completed = run.Service<UI::GameCompletedViewManager>()->view;
    auto* stars = dynamic_cast<UI::NewStarLevelCompleteView*>(completed);
    ASSERT_NE(stars, nullptr);
    run.Frames(150);
    ASSERT_TRUE(stars->IsShown());
    EXPECT_TRUE(stars->IsReadyToClose());
    run.Write("level-complete.png");
    const std::vector<uint8_t> won = run.Pixels();
    for (Engine::RectTransform* star : stars->fullStars) {
        EXPECT_TRUE(star->GetGameObject().ActiveInHierarchy());
        EXPECT_GT(ScreenChecks::ChangedShare(hud, won, ScreenChecks::PixelsOf(*star)), 0.3f) << "every star is drawn";
    }
    EXPECT_GT(ScreenChecks::ChangedShare(hud, won, ScreenChecks::PixelsOf(*stars->ContinueButton())), 0.2f) << "the continue is drawn";
    ExpectScreenHolds(*stars, "level complete");
}

INSTANTIATE_TEST_SUITE_P(Layouts, LevelEndScreensImage,
                         ::testing::Values(EndScreenLayout{false, 1080, 1920}, EndScreenLayout{true, 1080, 1920}, EndScreenLayout{false, 1536, 2048},
                                           EndScreenLayout{true, 1536, 2048}, EndScreenLayout{false, 1080, 2520}, EndScreenLayout{true, 1080, 2520}),
                         [](const ::testing::TestParamInfo<EndScreenLayout>& info) {
                             return std::string(info.param.newUI ? "New" : "Classic") + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
