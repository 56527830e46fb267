// The privacy settings of the real game, drawn offscreen: the options window's privacy row opens the publisher's
// privacy screen, whose text and controls are whole and on screen; a tap on the policy link in its text, or on
// the support link of the options window, hands that address to the platform (this build only records it).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuScreensRun.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "publisher/extras/PrivacySettingsScreen.h"
#include "ui/menus/MenuWindows.h"
#include "ui/menus/OptionsWindow.h"

namespace {

using namespace Corvane;
using MenuRuns::MenuScreensRun;

/// A tap on the middle of the label's first linked character, as a finger would.
void TapLink(MenuScreensRun& run, Engine::Label& label) {
    const Engine::TextLayout& layout = label.GetLayout();
    ASSERT_FALSE(layout.linkBoxes.empty()) << label.text;
    const ScreenChecks::PixelRect pixels = ScreenChecks::PixelsOf(label);
    const glm::vec2 size = label.GetComponent<Engine::RectTransform>()->Size();
    const Engine::TextLinkBox& box = layout.linkBoxes.front();
    const glm::vec2 at = pixels.lo + (box.min + box.max) * 0.5f * (pixels.hi - pixels.lo) / size;
    Engine::Input::PointerDown(0, at);
    run.Frames(2);
    Engine::Input::PointerUp(0, at);
    run.Frames(10);
}

struct PrivacyCase {
    bool newUI;
    int width, height;
};

class PrivacyScreen : public ::testing::TestWithParam<PrivacyCase> {};

TEST_P(PrivacyScreen, OpensFromTheOptionsAndItsLinksReachThePlatform) {
    const PrivacyCase c = GetParam();
    MenuScreensRun run(c.newUI, c.width, c.height);
    ASSERT_TRUE(run.ToMenu());
    Engine::UrlOpener::Clear();
    auto* menu = run.Find<UI::MainMenu>();
    ASSERT_NE(menu, nullptr);
    run.Tap(*menu->GetGameObject().Find("OptionsButton")->GetComponent<Engine::Button>());
    auto* options = run.Find<UI::OptionsWindow>();
    ASSERT_TRUE(options && options->isOpen());

    // The support line of the options window.
    Engine::GameObject* support = options->GetGameObject().Find("Panel/Support");
    ASSERT_NE(support, nullptr);
    auto* supportLabel = support->GetComponent<Engine::Label>();
    EXPECT_EQ(ScreenChecks::ExpectLabelsWhole(*support, run.prefix + "support"), 1);
    EXPECT_EQ(supportLabel->text.find("<LINK"), std::string::npos) << "markup upper-cased: " << supportLabel->text;
    TapLink(run, *supportLabel);
    EXPECT_EQ(Engine::UrlOpener::Opened(), std::vector<std::string>{"https://bastion-blast.example/support"});
    EXPECT_TRUE(options->isOpen());

    // The privacy row opens the screen above everything.
    Engine::GameObject* row = options->GetGameObject().Find("Panel/Rows/Privacy");
    ASSERT_NE(row, nullptr);
    std::vector<Engine::Selectable*> controls;
    for (Engine::Selectable* b : ScreenChecks::ShownControls({&options->GetGameObject()}))
        if (b->GetGameObject().GetName() != "Dim") controls.push_back(b);
    EXPECT_NE(std::find(controls.begin(), controls.end(), row->GetComponent<Engine::Button>()), controls.end())
        << "the privacy row is not shown";
    ScreenChecks::ExpectControlsApartAndOnScreen(controls, run.prefix + "options");
    run.Write("options-privacy.png");
    const std::vector<uint8_t> before = run.Pixels();
    run.Tap(*row->GetComponent<Engine::Button>());
    auto* privacy = run.Find<PrivacySettingsScreen>();
    ASSERT_NE(privacy, nullptr);
    ASSERT_TRUE(privacy->IsShown()) << "the privacy row did not open the privacy screen";
    Engine::GameObject& screen = *privacy->CloseButton()->GetGameObject().GetParent()->GetParent();
    EXPECT_EQ(ScreenChecks::ExpectLabelsWhole(screen, run.prefix + "privacy"), 3);  // title, text, close
    ScreenChecks::ExpectControlsApartAndOnScreen({privacy->CloseButton()}, run.prefix + "privacy");
    const std::vector<uint8_t> shown = run.Pixels();
    run.Write("privacy.png");
    for (const char* part : {"Panel/Title", "Panel/Text", "Panel/Close"}) {
        Engine::GameObject* go = screen.Find(part);
        ASSERT_NE(go, nullptr) << part;
        EXPECT_GT(ScreenChecks::ChangedShare(before, shown, ScreenChecks::PixelsOf(*go->GetComponent<Engine::RectTransform>())), 0.1f)
            << run.prefix << part << " is not drawn";
    }

    // The policy link, then back to the options.
    TapLink(run, *privacy->Text());
    ASSERT_EQ(Engine::UrlOpener::Opened().size(), 2u);
    EXPECT_EQ(Engine::UrlOpener::Opened().back(), PrivacySettingsScreen::kPolicyUrl);
    EXPECT_TRUE(privacy->IsShown());
    run.Tap(*privacy->CloseButton());
    EXPECT_FALSE(privacy->IsShown());
    EXPECT_TRUE(options->isOpen());
}

INSTANTIATE_TEST_SUITE_P(Layouts, PrivacyScreen,
                         ::testing::Values(PrivacyCase{false, 1080, 1920}, PrivacyCase{false, 1536, 2048},
                                           PrivacyCase{true, 1080, 2520}),
                         [](const ::testing::TestParamInfo<PrivacyCase>& info) {
                             return std::string(info.param.newUI ? "New" : "Classic") + std::to_string(info.param.width) +
                                    "x" + std::to_string(info.param.height);
                         });

}  // namespace
