// The menu, the options window and the shop of the real game, drawn offscreen in both layouts on a tall phone
// (1080x2520, 9:21), a phone (1080x1920) and a tablet (1536x2048), and the menu in the languages with their own
// scripts (a case may name the A/B configuration, "incremental" for the menu with its perk panel): every
// control on screen and apart from the others (the cross-promotion card included), every label whole and
// translated, the screens' elements drawn, and the PNGs kept for a look.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuScreensRun.h"
#include "ScreenLayoutChecks.h"
#include "engine/ui/Button.h"
#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "common/localization/LocalizationManager.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/platform/Input.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderSystem.h"
#include "game/config/GameConfig.h"
#include "publisher/extras/CrossPromoCard.h"
#include "ui/TransitionToggle.h"
#include "ui/Window.h"
#include "ui/menus/MenuSelecter.h"
#include "ui/menus/MenuWindows.h"
#include "ui/menus/OptionsWindow.h"

namespace {

using namespace Corvane;

using MenuRuns::MenuScreensRun;

struct ScreenCase {
    bool newUI;
    int width, height;
    const char* config = "";  ///< the A/B configuration ("incremental": the menu sells perks)
};

class MenuScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MenuScreens, MenuOptionsAndShopFitTheScreen) {
    const ScreenCase c = GetParam();
    MenuScreensRun run(c.newUI, c.width, c.height, "", c.config);
    ASSERT_TRUE(run.ToMenu());
    auto* menu = run.Find<UI::MainMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isOpen());
    auto* footer = run.Find<UI::BottomBar>();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->GetGameObject().ActiveInHierarchy(), c.newUI) << "the footer belongs to the newer layout";
    auto* promo = run.Find<CrossPromoCard>();
    Engine::GameObject* promoCard = promo ? promo->GetGameObject().Find("CrossPromoCanvas/CrossPromo") : nullptr;

    // The menu: its controls, the footer's tabs and the cross-promotion card apart and on screen.
    std::vector<Engine::GameObject*> menuRoots{&menu->GetGameObject(), &footer->GetGameObject(), promoCard};
    const std::vector<Engine::Selectable*> menuButtons = ScreenChecks::ShownControls(menuRoots);
    EXPECT_GE(menuButtons.size(), c.newUI ? 5u : 4u);
    ScreenChecks::ExpectControlsApartAndOnScreen(menuButtons, run.prefix + "menu");
    EXPECT_GT(ScreenChecks::ExpectLabelsWhole(menu->GetGameObject(), run.prefix + "menu"), 2);
    if (c.newUI) {
        EXPECT_GT(ScreenChecks::ExpectLabelsWhole(footer->GetGameObject(), run.prefix + "footer"), 0);
    }
    // Drawn: each control differs from the scene without the menu.
    const std::vector<uint8_t> withMenu = run.Pixels();
    run.Write("menu.png");
    menu->Close(true);
    footer->Close(true);
    run.Frames(2);
    const std::vector<uint8_t> withoutMenu = run.Pixels();
    for (Engine::Selectable* b : menuButtons) {
        if (ScreenChecks::IsAncestor(promo->GetGameObject(), b->GetGameObject())) continue;
        EXPECT_GT(ScreenChecks::ChangedShare(withoutMenu, withMenu, ScreenChecks::PixelsOf(*b)), 0.2f) << run.prefix << b->GetGameObject().GetName() << " is not drawn";
    }
    menu->Open(true);
    footer->Open(true);
    run.Frames(2);

    // The options window from the gear.
    Engine::GameObject* gear = menu->GetGameObject().Find("OptionsButton");
    ASSERT_NE(gear, nullptr);
    run.Tap(*gear->GetComponent<Engine::Button>());
    auto* options = run.Find<UI::OptionsWindow>();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isOpen()) << "the gear did not open the options";
    const std::vector<Engine::Selectable*> optionButtons = ScreenChecks::ShownControls({&options->GetGameObject()});
    std::vector<Engine::Selectable*> optionControls;
    for (Engine::Selectable* b : optionButtons)
        if (b->GetGameObject().GetName() != "Dim") optionControls.push_back(b);  // the dimmer closes it from anywhere
    ScreenChecks::ExpectControlsApartAndOnScreen(optionControls, run.prefix + "options");
    EXPECT_GE(ScreenChecks::ExpectLabelsWhole(options->GetGameObject(), run.prefix + "options"), 3);  // title, sound, on/off, version
    const std::vector<uint8_t> withOptions = run.Pixels();
    run.Write("options.png");
    for (const char* part : {"Panel", "Panel/Rows/Sounds/Switch", "Panel/Title", "Panel/Close"})
        if (Engine::GameObject* go = options->GetGameObject().Find(part); go && go->ActiveInHierarchy()) {
            EXPECT_GT(ScreenChecks::ChangedShare(withMenu, withOptions, ScreenChecks::PixelsOf(*go->GetComponent<Engine::RectTransform>())), 0.15f)
                << run.prefix << part << " is not drawn";
        }
    run.Tap(*options->GetGameObject().Find("Panel/Close")->GetComponent<Engine::Button>());
    EXPECT_FALSE(options->isOpen());

    // The shop, from the menu's shop button or the footer's shop tab.
    Engine::GameObject* shopControl =
        c.newUI ? footer->GetGameObject().Find("SafeArea/Bar/Shop") : menu->GetGameObject().Find("ShopButton");
    ASSERT_NE(shopControl, nullptr);
    run.Tap(*shopControl->GetComponent<Engine::Button>());
    Engine::GameObject* shop = menu->GetGameObject().GetParent()->Find("BoosterShop");
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->GetComponent<UI::Window>()->isOpen()) << "the shop did not open";
    std::vector<Engine::Selectable*> shopControls;
    // The footer stays above the shop in the newer layout: its tabs must keep clear of the shop's controls.
    for (Engine::Selectable* b : ScreenChecks::ShownControls({shop, &footer->GetGameObject()}))
        if (b->GetGameObject().GetName() != "Dim") shopControls.push_back(b);
    ScreenChecks::ExpectControlsApartAndOnScreen(shopControls, run.prefix + "shop");
    EXPECT_GT(ScreenChecks::ExpectLabelsWhole(*shop, run.prefix + "shop"), 3);
    run.Write("shop.png");
    RecordProperty("screens", run.dir.string());
}

INSTANTIATE_TEST_SUITE_P(Layouts, MenuScreens,
                         ::testing::Values(ScreenCase{false, 1080, 2520}, ScreenCase{false, 1080, 1920},
                                           ScreenCase{false, 1536, 2048}, ScreenCase{true, 1080, 2520},
                                           ScreenCase{true, 1080, 1920}, ScreenCase{true, 1536, 2048},
                                           ScreenCase{false, 1080, 2520, "incremental"},
                                           ScreenCase{false, 1536, 2048, "incremental"},
                                           ScreenCase{true, 1080, 2520, "incremental"},
                                           ScreenCase{true, 1536, 2048, "incremental"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.newUI ? "New" : "Classic") + std::to_string(info.param.width) +
                                    "x" + std::to_string(info.param.height) + (*info.param.config ? "Perks" : "");
                         });

class MenuLanguages : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuLanguages, TheMenuDrawsEveryCharacterInBothLayouts) {
    for (bool newUI : {false, true}) {
        MenuScreensRun run(newUI, 1080, 1920, GetParam());
        ASSERT_TRUE(run.ToMenu());
        auto* menu = run.Find<UI::MainMenu>();
        auto* footer = run.Find<UI::BottomBar>();
        ASSERT_NE(menu, nullptr);
        EXPECT_GT(ScreenChecks::ExpectLabelsWhole(menu->GetGameObject(), run.prefix + "menu"), 2);
        if (newUI) {
            EXPECT_GT(ScreenChecks::ExpectLabelsWhole(footer->GetGameObject(), run.prefix + "footer"), 0);
        }
        ScreenChecks::ExpectControlsApartAndOnScreen(ScreenChecks::ShownControls({&menu->GetGameObject(), &footer->GetGameObject()}), run.prefix + "menu");
        run.Write("menu.png");
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, MenuLanguages, ::testing::Values("JA", "KO", "RU", "ZHS"));

}  // namespace
