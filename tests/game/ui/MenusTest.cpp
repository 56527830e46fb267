// The menu's footer tabs and the options window: pages found by name, tabs without a page hidden, arrows at
// the ends, a page closed by itself handing the footer back home; the settings shown from the save without
// writing it, and each flip written.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/game/GameTestWorld.h"
#include "ui/TransitionToggle.h"
#include "ui/menus/MenuSelecter.h"
#include "ui/menus/OptionsWindow.h"

namespace {

using namespace Corvane;
using Corvane::UI::FooterItem;
using Corvane::UI::MenuSelecter;
using Corvane::UI::Window;

// Checks the footer tabs and the options window on object trees assembled in code. Rect supplies
// the bare objects for both halves, and Page turns one into a window for the footer. Links between
// components are set through public fields before FinishBuilding, then two frames run before a
// test acts. The footer tests judge the selection by index, open pages and active flags, while the
// options tests compare the toggles with the save.
Engine::GameObject& Rect(Engine::World& world, const char* name, Engine::GameObject* parent) {
    Engine::GameObject& go = world.CreateGameObject(name, parent);
    go.AddComponent<Engine::RectTransform>();
    return go;
}

// Makes a page that starts transparent and lets taps through, as a closed window does. The
// object's name matters, since the footer matches it against m_WindowName.
Window& Page(Engine::World& world, const char* name, Engine::GameObject& parent) {
    Engine::GameObject& go = Rect(world, name, &parent);
    auto& group = go.AddComponent<Engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    return go.AddComponent<Window>();
}

class FooterTest : public ::testing::Test {
protected:
    Engine::World world;
    Window* shop = nullptr;
    Window* map = nullptr;
    MenuSelecter* footer = nullptr;
    // Kept in tab order, so an entry here has the same index as its tab in m_FooterItems.
    std::vector<Engine::GameObject*> captions;
    Engine::GameObject* left = nullptr;
    Engine::GameObject* right = nullptr;

    void SetUp() override {
        // The returned manager is not needed; the call is made for its effect on the world, before
        // any window is built.
        Engine::TweenManager::Of(world);
        Engine::GameObject& canvas = world.BeginBuilding("Canvas", nullptr);
        canvas.AddComponent<Engine::RectTransform>();
        shop = &Page(world, "Shop", canvas);
        map = &Page(world, "Map", canvas);
        Engine::GameObject& bar = Rect(world, "Bar", &canvas);
        footer = &bar.AddComponent<MenuSelecter>();
        // Tabs: the shop, home (no page), a window that is not on this canvas, the map.
        for (const char* page : {"Shop", "", "Skins", "Map"}) {
            Engine::GameObject& tab = Rect(world, "Tab", &bar);
            tab.AddComponent<Engine::Button>();
            auto& item = tab.AddComponent<FooterItem>();
            // Read before the push_back below, so the index equals the tab's place in the list: 0
            // for the shop, 3 for the map.
            item.m_Index = static_cast<int>(footer->m_FooterItems.size());
            item.m_WindowName = page;
            item.m_FooterTxt = &Rect(world, "Caption", &tab);
            captions.push_back(item.m_FooterTxt);
            footer->m_FooterItems.push_back(&item);
        }
        left = &Rect(world, "Left", &bar);
        right = &Rect(world, "Right", &bar);
        footer->m_LeftArrow = left;
        footer->m_RightArrow = right;
        footer->m_SelectionObject = Rect(world, "Highlight", &bar).GetComponent<Engine::RectTransform>();
        // Tabs, arrows and highlight are all linked by now, so the footer starts with its full
        // list.
        world.FinishBuilding(canvas);
        world.Run(2, 0.02f);
    }
    // Reads the caption's own flag and ignores its parents, so a caption under a hidden tab is
    // still reported by its own state.
    std::vector<bool> Captions() const {
        std::vector<bool> shown;
        for (auto* c : captions) shown.push_back(c->ActiveSelf());
        return shown;
    }
};

TEST_F(FooterTest, TabsFindTheirPagesByNameAndHideWithoutOne) {
    EXPECT_EQ(footer->m_CurrentIndex(), MenuSelecter::kHomeIndex);
    EXPECT_EQ(Captions(), (std::vector<bool>{false, true, false, false}));
    // There is one slot per tab, empty ones included, so a tab and its window share an index.
    // Dropping the null entries would move the map from 3 to 1.
    ASSERT_EQ(footer->m_Windows.size(), 4u);
    EXPECT_EQ(footer->m_Windows[0], shop);
    EXPECT_EQ(footer->m_Windows[1], nullptr);
    EXPECT_EQ(footer->m_Windows[3], map);
    EXPECT_FALSE(footer->m_FooterItems[2]->GetGameObject().ActiveSelf()) << "a tab without its page is offered";
    // The three tabs left share the bar.
    auto* mapRect = footer->m_FooterItems[3]->GetComponent<Engine::RectTransform>();
    // The width is split among visible tabs only. The map has index 3 but is the third one
    // showing, so it spans 2/3 to 1 and not 3/4 to 1.
    EXPECT_NEAR(mapRect->anchorMin.x, 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(mapRect->anchorMax.x, 1.0f, 1e-5f);

    // A tap on the map tab opens the map and shows its caption only.
    footer->m_FooterItems[3]->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(footer->m_CurrentIndex(), 3);
    EXPECT_TRUE(map->isOpen());
    EXPECT_FALSE(shop->isOpen());
    EXPECT_EQ(Captions(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_TRUE(left->ActiveSelf());

    // Switching to the shop closes the map.
    footer->ForceIndex(0);
    EXPECT_TRUE(shop->isOpen());
    EXPECT_FALSE(map->isOpen());
    EXPECT_FALSE(left->ActiveSelf());
    EXPECT_TRUE(right->ActiveSelf());
}

TEST_F(FooterTest, OutOfRangeOrCurrentIndicesAndEndArrowsChangeNothing) {
    // Valid indices are 0 to 3, so -1 and 4 are the nearest values outside on either side.
    for (int index : {-1, 4, MenuSelecter::kHomeIndex}) {
        footer->ForceIndex(index);
        EXPECT_EQ(footer->m_CurrentIndex(), MenuSelecter::kHomeIndex) << index;
    }
    // One step left of home is the first tab; the second click has nowhere to go and must not wrap
    // round to the map.
    footer->LeftArrowClick();
    EXPECT_EQ(footer->m_CurrentIndex(), 0);
    footer->LeftArrowClick();
    EXPECT_EQ(footer->m_CurrentIndex(), 0);
    // Five clicks are more than the distance from 0 to 3, so the surplus ones test the stop at the
    // right end.
    for (int i = 0; i < 5; ++i) footer->RightArrowClick();
    EXPECT_EQ(footer->m_CurrentIndex(), 3);
    EXPECT_EQ(footer->GetFooterItemByIndex(3), footer->m_FooterItems[3]);
    EXPECT_EQ(footer->GetFooterItemByIndex(7), nullptr);
}

TEST_F(FooterTest, APageClosedByItselfHandsTheFooterBackHome) {
    footer->ForceIndex(0);
    // 0.6 s lets the opening fade finish, so the close below starts from a fully open page.
    world.Run(30, 0.02f);
    // The request goes to the window and not to the footer, which therefore has to notice the
    // closing by itself. The close is faded, hence the frames before the check.
    shop->Close(false);  // its own close button
    world.Run(30, 0.02f);
    EXPECT_EQ(footer->m_CurrentIndex(), MenuSelecter::kHomeIndex);
    EXPECT_EQ(Captions(), (std::vector<bool>{false, true, false, false}));
    // Closing a page that is not current leaves the selection alone.
    footer->ForceIndex(3);
    world.Run(30, 0.02f);
    EXPECT_EQ(footer->m_CurrentIndex(), 3);
    EXPECT_TRUE(map->isOpen());
}

// ---------------------------------------------------------------- options

struct OptionsWorld {
    GameTesting::GameTestWorld game;
    // These pointers stay null until Open has built the window.
    UI::OptionsWindow* options = nullptr;
    UI::TransitionToggle* sounds = nullptr;
    UI::TransitionToggle* vibrations = nullptr;

    // Builds a toggle that uses its own rectangle as the cursor and a child object for the label,
    // enough for the toggle to run without a separate knob.
    UI::TransitionToggle& Switch(Engine::GameObject& parent) {
        Engine::GameObject& go = Rect(game.world, "Switch", &parent);
        auto& toggle = go.AddComponent<UI::TransitionToggle>();
        toggle.cursor = go.GetComponent<Engine::RectTransform>();
        toggle.label = &Rect(game.world, "State", &go).AddComponent<Engine::Label>();
        return toggle;
    }
    // Builds the window around whatever the save holds at that moment. The project must be started
    // and the settings prepared beforehand.
    void Open() {
        Engine::TweenManager::Of(game.world);
        Engine::GameObject& root = game.world.BeginBuilding("Options", nullptr);
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::CanvasGroup>();
        options = &root.AddComponent<UI::OptionsWindow>();
        // Each switch is stored twice: in the window, which must have it before building finishes,
        // and here for the test.
        options->soundsToggle = sounds = &Switch(root);
        options->vibrationToggle = vibrations = &Switch(root);
        // The hook is a named local because FinishBuilding takes its address.
        const Engine::Scene::Injector inject = game.project.InjectionHook();
        game.world.FinishBuilding(root, &inject);
        game.world.Run(2, 0.02f);
    }
};

TEST(OptionsWindowTest, ShowsTheSavedSettingsWithoutWritingThemAndWritesEachFlip) {
    OptionsWorld w;
    w.game.project.Start();
    // Only sounds are turned off, so the two switches must show different states and a mix-up
    // between them would be noticed.
    w.game.Save().SetSoundsEnabled(false);
    int writes = 0;
    // Subscribed after the write above and before Open, so the count holds only what showing the
    // window causes.
    Engine::Subscription sub = w.game.Save().OnSoundsChanged.Subscribe([&](bool) { ++writes; });
    w.Open();
    EXPECT_FALSE(w.sounds->IsEnabled());
    EXPECT_TRUE(w.vibrations->IsEnabled());
    EXPECT_EQ(writes, 0) << "showing the setting wrote it";

    w.sounds->Toggle();
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(w.game.Save().SoundsEnabled());
    w.vibrations->Toggle();
    EXPECT_FALSE(w.game.Save().VibrationsEnabled());
    // The fallback passed is true, so a false result can only come from a value that was really
    // stored.
    EXPECT_FALSE(w.game.project.Resolve<Common::PersistentStorage>()->GetBool("vibrationsEnabled", true));
}

}  // namespace
