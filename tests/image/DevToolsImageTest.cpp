// The developer tools over the real game, offscreen: the console and the configuration editor drawn over a
// level, and the cheat menu opened by its console command with every label translated and whole, every
// control on screen and apart. The PNGs are kept for a look.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "devtools/CheatMenu.h"
#include "devtools/RuntimeConfigEditor.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/devgui/Console.h"
#include "engine/devgui/DevGui.h"
#include "engine/platform/Input.h"
#include "engine/platform/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/Window.h"

namespace devtools_screens {

using namespace Corvane;

/// A rectangle in screen pixels.
struct PixelBox {
    // Opposite corners: both comparisons below need lo to be no greater than hi on each axis.
    glm::vec2 lo, hi;
    // Strict comparisons, so boxes that only share an edge do not overlap: x ranges 0 to 100 and
    // 100 to 200 are apart, 0 to 101 and 100 to 200 collide.
    bool Overlaps(const PixelBox& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
    // Allows one pixel of overhang on each side, so a box starting at x = -0.5 still counts as
    // inside a screen starting at 0.
    bool Inside(const PixelBox& o) const { return lo.x >= o.lo.x - 1 && lo.y >= o.lo.y - 1 && hi.x <= o.hi.x + 1 && hi.y <= o.hi.y + 1; }
};

PixelBox ScreenBox() { return {{0.0f, 0.0f}, {float(Engine::Screen::Width()), float(Engine::Screen::Height())}}; }

// Needs a RectTransform on the component's own object. Corners 0 and 2 are diagonal, which gives
// the true box only for an unrotated rectangle; the world units are used as screen pixels
// directly.
PixelBox BoxOf(const Engine::Component& c) {
    glm::vec3 corners[4];
    c.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

// An active object can still be hidden by a CanvasGroup faded to zero, on itself or on any
// ancestor, so the walk starts at the object and climbs to the root. A partly faded group counts
// as visible.
bool Visible(const Engine::Component& c) {
    if (!c.GetGameObject().ActiveInHierarchy()) return false;
    for (const Engine::GameObject* go = &c.GetGameObject(); go; go = go->GetParent())
        if (const auto* g = go->GetComponent<Engine::CanvasGroup>(); g && g->alpha <= 0.0f) return false;
    return true;
}

/// Share of the box's pixels that differ between two RGBA captures.
float Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const PixelBox& r) {
    // Both captures must have the current screen size, because the pixel index is built from this
    // width.
    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    int changed = 0, total = 0;
    // The box is clipped to the screen, so a rectangle hanging over an edge never indexes outside
    // the captures.
    for (int y = std::max(0, int(r.lo.y)); y < std::min(h, int(r.hi.y)); ++y)
        for (int x = std::max(0, int(r.lo.x)); x < std::min(w, int(r.hi.x)); ++x, ++total) {
            const size_t i = (size_t(y) * w + x) * 4;
            // Sums the red, green and blue differences and ignores alpha. Bytes are promoted to
            // int before subtracting, so nothing wraps. Differences of 20, 15 and 5 make 40 and do
            // not count; 41 would.
            changed += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 40;
        }
    // A box that is empty or wholly off screen has no pixels and reports 0 instead of dividing by
    // zero.
    return total ? float(changed) / float(total) : 0.0f;
}

// Boots a new game for each test and brings it to the menu, so no test depends on what another one
// opened.
class DevToolsScreens : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "bb-devtools-screens";
    std::unique_ptr<GameRunner> runner;

    void SetUp() override {
        // Only the data folder is wiped, so each run starts without a stored save while the PNGs
        // beside it survive.
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        Engine::Paths::SetDataDir(dir / "data");
        // Input state is static and outlives a runner, so it is cleared before the next game
        // starts.
        Engine::Input::Reset();
        CommandLine cl;
        cl.screenshot = (dir / "unused.png").string();  // offscreen rendering
        runner = std::make_unique<GameRunner>(cl);
        ASSERT_TRUE(runner->Start()) << runner->Error();
        // Gives the boot at most 600 ticks, ten simulated seconds. Running out does not fail here;
        // the assertion after the fade does that.
        for (int i = 0; i < 600 && !runner->ReachedMenu(); ++i) Frames(1);
        Frames(90);  // the boot overlay fades away
        ASSERT_TRUE(runner->ReachedMenu());
    }
    void TearDown() override {
        // TearDown also runs after a fatal failure in SetUp, when the runner may not have been
        // created.
        if (runner) runner->GetWorld().BroadcastApplicationQuit();
    }
    Engine::World& World() { return runner->GetWorld(); }
    void Frames(int n) {
        // Fixed steps make waits independent of the machine's speed: 30 frames are always half a
        // simulated second.
        for (int i = 0; i < n; ++i) World().Tick(1.0f / 60.0f);
    }
    std::vector<uint8_t> Pixels() {
        return World().GetSystem<Engine::RenderSystem>()->ReadScreen(Engine::Screen::Width(), Engine::Screen::Height());
    }
    void Write(const std::string& name, const std::vector<uint8_t>& pixels) {
        EXPECT_TRUE(Engine::WritePng((dir / name).string(), Engine::Screen::Width(), Engine::Screen::Height(), pixels));
    }
    /// Share of the points of a grid over the screen that a developer window covers.
    float CoveredShare(Engine::DevGui& gui) {
        int covered = 0, total = 0;
        // Samples the centres of 20-pixel cells; a width of 1080 gives 54 columns, x = 10 to 1070.
        for (int y = 10; y < Engine::Screen::Height(); y += 20)
            for (int x = 10; x < Engine::Screen::Width(); x += 20, ++total) covered += gui.Covers(glm::vec2(x, y));
        return static_cast<float>(covered) / static_cast<float>(total);
    }
};

TEST_F(DevToolsScreens, ConsoleAndConfigurationEditorDrawOverTheLevel) {
    Engine::DevGui* gui = Engine::DevGui::Find(World());
    ASSERT_TRUE(gui);
    // Captured before any tool opens, as the baseline for the drawn-share check.
    const std::vector<uint8_t> level = Pixels();
    EXPECT_EQ(CoveredShare(*gui), 0.0f) << "the tools stay hidden until opened";

    // The console key opens the console, as a tester's keyboard would.
    Engine::Input::KeyDown(SDLK_BACKQUOTE);
    // A tick must pass between key down and key up, so that a frame sees the key held.
    Frames(1);
    Engine::Input::KeyUp(SDLK_BACKQUOTE);
    Frames(1);
    EXPECT_TRUE(gui->ConsoleVisible());
    Engine::Console& console = Engine::Console::Main();
    console.Execute("GetCurrentLevelSetup");
    console.Execute("LoadLevel 0");  // an error line, drawn in its colour
    EXPECT_TRUE(console.Execute("ShowConfigEditor").ok);
    Frames(3);
    const std::vector<uint8_t> tools = Pixels();
    Write("console-and-config-editor.png", tools);

    auto* editor = World().FindObjectOfType<Common::RuntimeConfigEditor>(true);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->IsDisplaying());
    const float covered = CoveredShare(*gui);
    EXPECT_GT(covered, 0.5f) << "console and editor windows";
    EXPECT_LT(covered, 0.99f) << "the level stays visible beside them";
    EXPECT_GT(Changed(level, tools, ScreenBox()), 0.3f) << "the windows are drawn";

    console.Execute("CloseConfigEditor");
    gui->SetConsoleVisible(false);
    Frames(2);
    EXPECT_EQ(CoveredShare(*gui), 0.0f);
}

TEST_F(DevToolsScreens, CheatMenuOpensFromTheConsoleWithItsControlsOnScreen) {
    auto* view = World().FindObjectOfType<CheatMenuView>(true);
    ASSERT_TRUE(view);
    auto* window = view->GetComponent<UI::Window>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isOpen());
    // Must be read before the command runs, since the panel check compares against it.
    const std::vector<uint8_t> menu = Pixels();
    EXPECT_TRUE(Engine::Console::Main().Execute("ThereIsNoSpoon").ok);
    // Half a second for the window to open before its state and pixels are read.
    Frames(30);
    ASSERT_TRUE(window->isOpen());
    const std::vector<uint8_t> cheats = Pixels();
    Write("cheat-menu.png", cheats);

    Engine::GameObject& root = view->GetGameObject();
    // Every control on screen and apart from the others (a control inside another is part of it).
    std::vector<Engine::Selectable*> all, controls;
    root.GetComponentsInChildren(all, false);
    for (Engine::Selectable* c : all)
        if (Visible(*c)) controls.push_back(c);
    // Guards the loops below, which would pass without checking anything if no control were found.
    EXPECT_GE(controls.size(), 20u);
    // True when a is an ancestor of b. The climb starts at b's parent, so an object is not inside
    // itself.
    auto inside = [](const Engine::GameObject& a, const Engine::GameObject& b) {
        for (const Engine::GameObject* go = b.GetParent(); go; go = go->GetParent())
            if (go == &a) return true;
        return false;
    };
    for (size_t i = 0; i < controls.size(); ++i) {
        const Engine::GameObject& a = controls[i]->GetGameObject();
        EXPECT_TRUE(BoxOf(*controls[i]).Inside(ScreenBox())) << a.GetName() << " leaves the screen";
        // Starting at i + 1 compares each pair once and never a control with itself.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Engine::GameObject& b = controls[j]->GetGameObject();
            if (inside(a, b) || inside(b, a)) continue;
            EXPECT_FALSE(BoxOf(*controls[i]).Overlaps(BoxOf(*controls[j]))) << a.GetName() << " overlaps " << b.GetName();
        }
    }
    // Every label translated, whole and on screen.
    std::vector<Engine::Label*> labels;
    root.GetComponentsInChildren(labels, false);
    int shown = 0;
    for (Engine::Label* label : labels) {
        // Empty and hidden labels are skipped and not counted, so the final count covers only
        // labels that were really checked.
        if (label->text.empty() || !Visible(*label)) continue;
        ++shown;
        // A leftover LOC_ means the label shows a raw key instead of its translation.
        EXPECT_EQ(label->text.find("LOC_"), std::string::npos) << label->text;
        EXPECT_EQ(label->text.find("[no code]"), std::string::npos) << label->GetGameObject().GetName() << " is not a text code";
        EXPECT_TRUE(label->GetLayout().missing.empty()) << label->text;
        EXPECT_TRUE(BoxOf(*label).Inside(ScreenBox())) << label->text << " is cut off";
    }
    EXPECT_GT(shown, 20);
    Engine::GameObject* panel = root.Find("Panel");
    ASSERT_TRUE(panel);
    EXPECT_GT(Changed(menu, cheats, BoxOf(*panel->GetComponent<Engine::RectTransform>())), 0.5f) << "the panel is drawn";
}

}  // namespace devtools_screens
