// The cheat menu's controls on the real game: each toggle shows and writes its own switch, the colour text
// and sliders follow each other without feeding back, the brick looks wrap, the level field loads only whole
// numbers, and the console command opens the window.
#include <gtest/gtest.h>

#include <functional>

#include "devtools/CheatMenu.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "game/devtools/DevToolsGame.h"
#include "shooting/CannonBall.h"
#include "ui/Window.h"

namespace {

using namespace Corvane;
using DevToolsTesting::BootedGame;

// Boots a fresh game for each test and hands out the cheat menu's controls from it. The game
// member is built before SetUp runs and torn down after the test body, so the marketing pointer,
// which belongs to the game, stays usable throughout a test.
class CheatMenuGame : public ::testing::Test {
protected:
    BootedGame game;
    OmbrixMarketingConfig* marketing = nullptr;
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // the pointer without checking it again.
        marketing = game.Service<OmbrixMarketingConfig>();
        ASSERT_TRUE(marketing);
    }
    template <class T>
    T* Control() {
        // The check here is a non-fatal one because the fatal macros cannot be used in a function
        // that returns a value. A missing control therefore comes back as null, and callers assert
        // on the result before they use it.
        T* c = game.World().FindObjectOfType<T>(true);
        EXPECT_TRUE(c) << "the cheat menu has its control";
        return c;
    }
};

TEST_F(CheatMenuGame, EachToggleShowsAndWritesItsOwnSwitch) {
    // One menu control paired with direct access to the switch it should drive. The read and write
    // functions bypass the control, so a control wired to the wrong switch cannot hide its own
    // mistake.
    struct Case {
        const char* what;
        std::function<CheatMenuSwitchToggle*()> control;
        std::function<bool()> read;
        std::function<void(bool)> write;
    };
    OmbrixMarketingConfig& m = *marketing;
    const Case cases[] = {
        {"aiming lines", [&] { return Control<CheatMenuAimingLinesVisibility>(); }, [&] { return m.AimingLinesDisabled(); },
         [&](bool v) { m.SetAimingLinesDisabled(v); }},
        {"castle", [&] { return Control<CheatMenuCastleVisibility>(); }, [&] { return m.CastleDisabled(); },
         [&](bool v) { m.SetCastleDisabled(v); }},
        {"terrain", [&] { return Control<CheatMenuTerrainVisibility>(); }, [&] { return m.EnviromentDisabled(); },
         [&](bool v) { m.SetEnviromentDisabled(v); }},
        {"particles", [&] { return Control<CheatMenuParticlesToggle>(); }, [&] { return m.ParticlesDisabled(); },
         [&](bool v) { m.SetParticlesDisabled(v); }},
        {"machine gun", [&] { return Control<CheatMenuMachinegunToggle>(); }, [&] { return m.machinegunMode; },
         [&](bool v) { m.machinegunMode = v; }},
        {"camera stays", [&] { return Control<CheatMenuFollowCannonballToggle>(); }, [&] { return m.CameraStaysAfterShot(); },
         [&](bool v) { m.SetCameraStaysAfterShot(v); }},
        {"counter", [&] { return Control<CheatMenuCannonballCounterToggle>(); }, [&] { return m.CannonballsCounterDisabled(); },
         [&](bool v) { m.SetCannonballsCounterDisabled(v); }},
    };
    // Every control is tried against two opposite patterns, its switch alone on and then its
    // switch alone off. For the castle row, a control that read the terrain switch would show off
    // in the first pattern and on in the second, failing both.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        CheatMenuSwitchToggle* control = c.control();
        ASSERT_TRUE(control) << c.what;
        Engine::Toggle* toggle = control->GetComponent<Engine::Toggle>();
        ASSERT_TRUE(toggle) << c.what;
        // Only this switch on: the control, set up again, shows exactly it.
        for (const Case& other : cases) other.write(false);
        c.write(true);
        // The switches were written behind the control's back, so it has to be set up again before
        // its toggle can show them.
        control->Inject();
        EXPECT_TRUE(toggle->isOn) << c.what;
        // This pattern is also the starting point of the flip below: all the other switches are
        // on, and the toggle is off, so that setting it on is a real change.
        for (const Case& other : cases) other.write(true);
        c.write(false);
        control->Inject();
        EXPECT_FALSE(toggle->isOn) << c.what;
        // A flip writes only its own switch.
        toggle->SetIsOn(true);
        // The loop includes the row's own switch, so it proves both that the flip arrived and that
        // no other switch was cleared by it.
        for (const Case& other : cases) EXPECT_TRUE(other.read()) << c.what << " wrote " << other.what;
        toggle->SetIsOn(false);
        EXPECT_FALSE(c.read()) << c.what;
    }
    for (const Case& c : cases) c.write(false);
}

TEST_F(CheatMenuGame, ColourTextAndSlidersFollowEachOther) {
    auto* sky = Control<CheatMenuSkyboxColor>();
    ASSERT_TRUE(sky);
    // Opaque black gives the sliders and the text a known start before the control is set up from
    // it.
    marketing->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    sky->Inject();
    struct Case {
        const char* text;
        bool taken;
    };
    // Exactly six hex digits in either case are taken. The refused rows have five digits, seven
    // digits, a letter beyond F, and two texts that are six characters long but begin with a sign
    // that is no digit.
    const Case cases[] = {{"FF8000", true}, {"ff800", false}, {"FF80001", false}, {"GG8000", false},
                          {"#FF800", false}, {"-F8000", false}, {"00ff40", true}};
    glm::vec4 expected = marketing->BackgroundColor();
    for (const Case& c : cases) {
        // Left without a value on purpose of use: it is read further down only when the text was
        // taken.
        glm::vec4 parsed;
        EXPECT_EQ(CheatMenuSkyboxColor::ParseHex(c.text, parsed), c.taken) << c.text;
        sky->colorHash->SetText(c.text);
        // A refused text leaves the last accepted colour in force, so the five bad rows after
        // FF8000 must all still show that colour on the configuration and the sliders.
        if (c.taken) expected = parsed;
        EXPECT_EQ(marketing->BackgroundColor(), expected) << c.text;
        EXPECT_FLOAT_EQ(sky->colorR->value, expected.r) << c.text;
        EXPECT_FLOAT_EQ(sky->colorG->value, expected.g) << c.text;
        // Setting the text moves the sliders, and a slider moved by hand rewrites the text. If the
        // first led to the second, the lower-case 00ff40 would come back as 00FF40.
        EXPECT_EQ(sky->colorHash->text, c.text) << "typed text is left as typed";
    }
    // A slider moves the colour and rewrites the text.
    sky->colorB->SetValue(1.0f);
    EXPECT_FLOAT_EQ(marketing->BackgroundColor().b, 1.0f);
    // The last accepted text was 00ff40, so red is 0 and green is full; raising blue to 1 gives
    // 00FFFF, written in upper case.
    EXPECT_EQ(sky->colorHash->text, "00FFFF");
    // The skybox switch.
    sky->toggle->SetIsOn(true);
    EXPECT_TRUE(marketing->SkyboxDisabled());
    sky->toggle->SetIsOn(false);
    EXPECT_FALSE(marketing->SkyboxDisabled());
}

TEST_F(CheatMenuGame, BrickLooksWrapAndTheLevelFieldLoadsWholeNumbers) {
    auto* bricks = Control<CheatMenuChangeCastleColor>();
    ASSERT_TRUE(bricks);
    const auto config = game.Service<OmbrixABManager>()->GetCurrentConfig();
    ASSERT_TRUE(config->castleMaterialsConfig && !config->castleMaterialsConfig->materials.empty());
    const int looks = static_cast<int>(config->castleMaterialsConfig->materials.size());
    // Before the first step no look has been picked, which is shown as -1, so the first step lands
    // on 0 and not on 1.
    EXPECT_EQ(bricks->CurrentMaterialIndex(), -1);
    bricks->NextMaterial();
    EXPECT_EQ(bricks->CurrentMaterialIndex(), 0);
    // From index 0 it takes looks - 1 steps to reach the last look. With three looks the loop runs
    // twice and ends on 2; with one look it does not run, and the next step goes from 0 to 0.
    for (int i = 1; i < looks; ++i) bricks->NextMaterial();
    EXPECT_EQ(bricks->CurrentMaterialIndex(), looks - 1);
    bricks->NextMaterial();
    EXPECT_EQ(bricks->CurrentMaterialIndex(), 0) << "after the last look comes the first";

    auto* field = Control<CheatMenuLoadLevelField>();
    ASSERT_TRUE(field);
    auto* input = field->GetComponentInChildren<Engine::TextInput>(true);
    ASSERT_TRUE(input);
    LevelManager* levels = game.Service<LevelManager>();
    const int before = levels->loadedLevel;
    // The texts are empty, not a number, a number with a tail, negative, and zero. A parser that
    // stops at the first letter would read 12x as 12, a level that the last step shows can be
    // loaded.
    for (const char* text : {"", "abc", "12x", "-3", "0"}) {
        input->SetText(text);
        field->OnButtonClicked();
        // A load started by mistake gets the same 20 frames as the real one below, so it would
        // have time to show in the loaded level.
        game.Frames(20);
        EXPECT_EQ(levels->loadedLevel, before) << "'" << text << "'";
    }
    input->SetText("12");
    field->OnButtonClicked();
    game.Frames(20);
    EXPECT_EQ(levels->loadedLevel, 12);
}

TEST_F(CheatMenuGame, TheConsoleCommandOpensTheWindowAndPerfectShotsFollowTheToggle) {
    auto* view = Control<CheatMenuView>();
    ASSERT_TRUE(view);
    auto* window = view->GetComponent<UI::Window>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(game.Run("ThereIsNoSpoon").ok);
    // The window is given some frames to open before its state is read.
    game.Frames(20);
    EXPECT_TRUE(window->isOpen());

    auto* perfect = Control<CheatMenuForcePerfect>();
    ASSERT_TRUE(perfect && perfect->toggle);
    perfect->toggle->SetIsOn(true);
    EXPECT_TRUE(CannonBall::ForcedPerfect());
    // The forced state is asked of the class and not of one ball, so the test ends with it
    // switched off.
    perfect->toggle->SetIsOn(false);
    EXPECT_FALSE(CannonBall::ForcedPerfect());
}

}  // namespace
