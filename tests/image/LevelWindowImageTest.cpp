// The level list of the real game (the "levellist" configuration, where no level map replaces it), drawn
// offscreen in both layouts on a phone, a tablet and a tall phone: opened from the menu's button it shows the
// page of the loaded level with played, current and locked cards, every control on screen and apart, every
// label whole; the pages slide with the arrows up to the unlock text; a tap on a played card loads that level.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuScreensRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "progression/SaveManager.h"
#include "ui/Window.h"
#include "ui/levels/LevelElement.h"
#include "ui/levels/LevelWindowController.h"
#include "ui/menus/MenuWindows.h"

namespace {

using namespace Corvane;
using MenuRuns::MenuScreensRun;

struct LevelListCase {
    bool newUI;
    int width, height;
};

/// A player at level 14 with stars on the levels before it: two pages of 12 cards.
void PlayedThirteenLevels(MenuScreensRun& run) {
    auto* save = run.Runner().Project().FindService<SaveManager>();
    ASSERT_NE(save, nullptr);
    for (int level = 1; level <= 13; ++level) {
        save->SetLevelPassed(level);
        save->SetLevelStars(level, 1 + level % 3);
    }
}

UI::LevelWindowController* OpenLevelList(MenuScreensRun& run) {
    auto* menu = run.Find<UI::MainMenu>();
    if (!menu) return nullptr;
    Engine::GameObject* button = menu->GetGameObject().Find("LevelListButton");
    EXPECT_TRUE(button && button->ActiveInHierarchy()) << "no level list button in the menu";
    if (!button || !button->ActiveInHierarchy()) return nullptr;
    run.Tap(*button->GetComponent<Engine::Button>());
    return run.Find<UI::LevelWindowController>();
}

class LevelList : public ::testing::TestWithParam<LevelListCase> {};

TEST_P(LevelList, ShowsThePagesOfCardsAndFitsTheScreen) {
    const LevelListCase c = GetParam();
    MenuScreensRun run(c.newUI, c.width, c.height, "", "levellist");
    PlayedThirteenLevels(run);
    ASSERT_TRUE(run.ToMenu());
    auto* menu = run.Find<UI::MainMenu>();
    ASSERT_NE(menu, nullptr);
    const std::vector<uint8_t> menuPixels = run.Pixels();
    run.Write("menu.png");
    UI::LevelWindowController* list = OpenLevelList(run);
    ASSERT_NE(list, nullptr);
    auto* window = list->GetComponent<UI::Window>();
    ASSERT_TRUE(window->isOpen()) << "the button did not open the level list";
    EXPECT_FALSE(menu->isOpen()) << "the menu stays open under the level list";

    // Level 14 is loaded: two pages exist and the second one shows.
    ASSERT_EQ(list->pages.size(), 2u);
    ASSERT_EQ(list->elements.size(), 24u);
    EXPECT_EQ(list->CurrentPage(), 1);
    ASSERT_NE(list->UnlockLabel(), nullptr);
    EXPECT_NE(list->UnlockLabel()->text.find("24"), std::string::npos) << list->UnlockLabel()->text;
    for (const auto& [level, card] : list->elements) {
        SCOPED_TRACE(card->Level());
        EXPECT_EQ(card->IsUnlocked(), card->Level() <= 14);
        EXPECT_EQ(card->levelLabel->text, std::to_string(card->Level()));
        const std::string& face = card->cardImage->sprite;
        EXPECT_EQ(face, card->Level() > 14 ? card->lockedLevelSprite
                                           : card->Level() == 14 ? card->currentLevelSprite : card->unlockedLevelSprite);
    }
    const auto stars = [](const UI::LevelElement& card) {
        int earned = 0;
        for (Engine::Image* star : card.starImages) earned += star->color == card.collectedStarColor;
        return earned;
    };
    EXPECT_EQ(stars(*list->elements[13]), 2);  // level 13: 1 + 13 % 3
    EXPECT_EQ(stars(*list->elements[14]), 0);  // the level to play

    // The shown page's cards, the arrows and the close button: on screen, apart, drawn, labels whole.
    std::vector<Engine::Selectable*> controls = ScreenChecks::ShownControls({list->GetGameObject().Find("Frame")});
    for (Engine::Selectable* b : ScreenChecks::ShownControls({&list->pages[1]->GetGameObject()})) controls.push_back(b);
    EXPECT_EQ(controls.size(), 12u + 3u) << "the cards, both arrows and the close button";
    ScreenChecks::ExpectControlsApartAndOnScreen(controls, run.prefix + "levels");
    EXPECT_GE(ScreenChecks::ExpectLabelsWhole(list->pages[1]->GetGameObject(), run.prefix + "levels"), 12);
    EXPECT_GT(ScreenChecks::ExpectLabelsWhole(*list->GetGameObject().Find("Frame"), run.prefix + "levels"), 0);
    const std::vector<uint8_t> listPixels = run.Pixels();
    run.Write("levels.png");
    for (Engine::Selectable* b : controls)
        EXPECT_GT(ScreenChecks::ChangedShare(menuPixels, listPixels, ScreenChecks::PixelsOf(*b)), 0.2f)
            << run.prefix << b->GetGameObject().GetName() << " is not drawn";

    // Forward to the unlock text, back to the first page.
    Engine::GameObject* next = list->GetGameObject().Find("Frame/Next");
    Engine::GameObject* prev = list->GetGameObject().Find("Frame/Prev");
    run.Tap(*next->GetComponent<Engine::Button>());
    EXPECT_EQ(list->CurrentPage(), 2);
    EXPECT_FALSE(next->ActiveInHierarchy()) << "nothing after the unlock text";
    EXPECT_TRUE(ScreenChecks::PixelsOf(*list->lastPage).Inside(ScreenChecks::ScreenBounds()));
    EXPECT_EQ(ScreenChecks::ExpectLabelsWhole(list->lastPage->GetGameObject(), run.prefix + "unlock"), 1);
    run.Write("levels-unlock.png");
    run.Tap(*prev->GetComponent<Engine::Button>());
    run.Tap(*prev->GetComponent<Engine::Button>());
    EXPECT_EQ(list->CurrentPage(), 0);
    EXPECT_FALSE(prev->ActiveInHierarchy());
    ScreenChecks::ExpectControlsApartAndOnScreen(ScreenChecks::ShownControls({&list->pages[0]->GetGameObject()}),
                                                 run.prefix + "first page");
    run.Write("levels-first.png");

    // Closing returns to the menu.
    run.Tap(*list->GetGameObject().Find("Frame/Close")->GetComponent<Engine::Button>());
    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(menu->isOpen());
    RecordProperty("screens", run.dir.string());
}

INSTANTIATE_TEST_SUITE_P(Layouts, LevelList,
                         ::testing::Values(LevelListCase{false, 1080, 1920}, LevelListCase{false, 1536, 2048},
                                           LevelListCase{false, 1080, 2520}, LevelListCase{true, 1080, 1920},
                                           LevelListCase{true, 1536, 2048}, LevelListCase{true, 1080, 2520}),
                         [](const ::testing::TestParamInfo<LevelListCase>& info) {
                             return std::string(info.param.newUI ? "New" : "Classic") + std::to_string(info.param.width) +
                                    "x" + std::to_string(info.param.height);
                         });

TEST(LevelListPlay, ATapOnAPlayedCardLoadsThatLevelAndPlayStartsIt) {
    MenuScreensRun run(false, 1080, 1920, "", "levellist");
    PlayedThirteenLevels(run);
    ASSERT_TRUE(run.ToMenu());
    auto* levels = run.Find<LevelManager>();
    auto* game = run.Runner().Project().FindService<GameManager>();
    ASSERT_TRUE(levels && game);
    ASSERT_EQ(levels->loadedLevel, 14);
    UI::LevelWindowController* list = OpenLevelList(run);
    ASSERT_NE(list, nullptr);
    auto* window = list->GetComponent<UI::Window>();

    // The loaded level's card does nothing; a locked card cannot be tapped.
    run.Tap(*list->elements[14]->button);
    EXPECT_TRUE(window->isOpen());
    run.Tap(*list->elements[16]->button);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(levels->loadedLevel, 14);

    // Level 11's card, on the shown page: the level loads behind the veil, the list closes, the menu returns.
    ASSERT_TRUE(ScreenChecks::Shown(*list->elements[11]->button));
    run.Tap(*list->elements[11]->button);
    run.Frames(60);
    EXPECT_EQ(levels->loadedLevel, 11);
    EXPECT_FALSE(window->isOpen());
    EXPECT_FALSE(list->tint->raycastTarget);
    EXPECT_EQ(list->tint->color.a, 0.0f);
    auto* menu = run.Find<UI::MainMenu>();
    ASSERT_TRUE(menu->isOpen());
    run.Tap(*menu->startButton);
    EXPECT_EQ(game->gameState, GameState::Gameplay);
    EXPECT_EQ(levels->loadedLevel, 11);

    // Reopened during play, the list focuses the loaded level's page and marks it.
    window->Open(true);
    run.Frames(2);
    EXPECT_EQ(list->CurrentPage(), 0);
    EXPECT_EQ(list->elements[11]->cardImage->sprite, list->elements[11]->currentLevelSprite);
    EXPECT_EQ(list->elements[14]->cardImage->sprite, list->elements[14]->unlockedLevelSprite);
}

}  // namespace
