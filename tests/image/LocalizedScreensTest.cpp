// The real game drawn offscreen in the languages with their own scripts (Japanese, Korean, both Chinese
// scripts) and with the accented Latin and Cyrillic ones (Polish, Russian): the menu and the level-end screen
// show translated texts, and no label has a character its fonts cannot draw.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "common/localization/LocalizationManager.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "boot/ProjectContext.h"
#include "game/GameManager.h"
#include "game/GameManager.h"
#include "ui/GameCompletedViewManager.h"

namespace {

using namespace Corvane;

struct Shown {
    std::vector<std::string> texts;    ///< every visible label's text
    std::vector<std::string> missing;  ///< "text: U+XXXX" for characters no face could draw
};

/// The texts of the visible labels and what of them could not be drawn.
Shown VisibleLabels(Engine::World& world) {
    Shown shown;
    for (Engine::Label* label : world.FindObjectsOfType<Engine::Label>()) {
        if (label->text.empty() || label->color.a <= 0.0f) continue;
        shown.texts.push_back(label->text);
        for (char32_t c : label->GetLayout().missing) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            shown.missing.push_back(label->text + ": " + code);
        }
    }
    return shown;
}

bool Contains(const std::vector<std::string>& texts, const std::string& wanted) {
    for (const std::string& t : texts)
        if (t.find(wanted) != std::string::npos) return true;
    return false;
}

void WriteScreen(Engine::World& world, const std::filesystem::path& path) {
    Engine::RenderSystem* renderer = world.GetSystem<Engine::RenderSystem>();
    ASSERT_NE(renderer, nullptr);
    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    ASSERT_TRUE(Engine::WritePng(path.string(), w, h, renderer->ReadScreen(w, h)));
}

struct Case {
    const char* language;
    const char* play;       ///< the play button's text in that language
    const char* completed;  ///< a piece of the level-end label
};

class LocalizedScreens : public ::testing::TestWithParam<Case> {};

TEST_P(LocalizedScreens, MenuAndLevelEndDrawEveryCharacter) {
    const Case c = GetParam();
    const auto dir = std::filesystem::temp_directory_path() / (std::string("bb-localized-") + c.language);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine::Paths::SetDataDir(dir);
    CommandLine cl;
    cl.screenshot = (dir / "menu.png").string();  // offscreen rendering
    cl.language = c.language;
    GameRunner runner(cl);
    ASSERT_TRUE(runner.Start()) << runner.Error();
    Engine::World& world = runner.GetWorld();
    for (int i = 0; i < 600 && runner.CurrentGameState() != GameState::Menu; ++i) world.Tick(1.0f / 60.0f);
    for (int i = 0; i < 90; ++i) world.Tick(1.0f / 60.0f);  // the boot overlay fades away
    ASSERT_EQ(runner.CurrentGameState(), GameState::Menu);

    const Shown menu = VisibleLabels(world);
    EXPECT_TRUE(menu.missing.empty()) << ::testing::PrintToString(menu.missing);
    EXPECT_TRUE(Contains(menu.texts, c.play)) << ::testing::PrintToString(menu.texts);
    for (const std::string& text : menu.texts) EXPECT_EQ(text.find("LOC_"), std::string::npos) << text;
    WriteScreen(world, dir / "menu.png");

    // Level 3 won: its end reaches the labels, then the registered completion screen opens.
    UI::IGameCompletedView* completed = runner.Project().FindService<UI::GameCompletedViewManager>()->view;
    ASSERT_NE(completed, nullptr);
    runner.Project().FindService<GameManager>()->OnLevelEnded(3, 50, true);
    completed->Open({}, 3, false, 2);
    for (int i = 0; i < 60; ++i) world.Tick(1.0f / 60.0f);
    const Shown levelEnd = VisibleLabels(world);
    EXPECT_TRUE(levelEnd.missing.empty()) << ::testing::PrintToString(levelEnd.missing);
    EXPECT_TRUE(Contains(levelEnd.texts, c.completed)) << ::testing::PrintToString(levelEnd.texts);
    WriteScreen(world, dir / "level-end.png");
    RecordProperty("screens", dir.string());
    Common::LocalizationManager::SetRunLanguage(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Scripts, LocalizedScreens,
                         ::testing::Values(Case{"JA", "プレイ", "レベル3クリア"}, Case{"KO", "플레이", "레벨 3 클리어"},
                                           Case{"ZHS", "开始", "第 3 关完成"}, Case{"ZHT", "開始", "第 3 關完成"},
                                           Case{"RU", "ИГРАТЬ", "УРОВЕНЬ 3 ПРОЙДЕН"},
                                           Case{"PL", "GRAJ", "POZIOM 3 UKOŃCZONY"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.language); });

}  // namespace
