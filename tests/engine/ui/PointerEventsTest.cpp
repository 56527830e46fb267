// Touch routing: top-most blocking element takes the touch, canvas groups change what blocks and what reacts,
// taps that miss every element reach the game, controls raise their events.
#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchArea.h"

namespace UiTest {
namespace {

using namespace Engine;

// Sends simulated touches, text and keys through the input layer and checks which element reacts
// and which events it raises. A press, a move or a release takes effect when the next frame runs,
// so the tests run Frames after input and before they check the outcome. Elements added later lie
// above earlier siblings, which makes creation order part of each setup. Callbacks store their
// results in locals of the test, and those must outlive the last frame the test runs.
class PointerEventsTest : public UiFixture {
protected:
    Button& AddButton(const std::string& name, glm::vec2 size, glm::vec2 pos, int* clicks, GameObject* parent = nullptr) {
        auto& go = Element(name, size, pos, parent);
        // The Image gives the button a surface that touches can hit. Nothing here assigns
        // targetGraphic, yet the disabled button test expects the button to have one.
        go.AddComponent<Image>();
        auto& b = go.AddComponent<Button>();
        // The callback stays connected after Release, and it keeps the raw pointer, so the counter
        // must live as long as the button can be clicked.
        b.onClick.Subscribe([clicks] { ++*clicks; }).Release();
        return b;
    }
};

TEST_F(PointerEventsTest, TapGoesToTheTopMostElementOnly) {
    int below = 0, above = 0;
    AddButton("Below", {400, 400}, {0, 0}, &below);
    AddButton("Above", {200, 200}, {0, 0}, &above);
    Tap(Screen({0, 0}));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // The upper button reaches 100 units from the centre and the lower one 200, so 150 hits the
    // lower one alone.
    Tap(Screen({150, 150}));  // outside the upper button, inside the lower one
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(PointerEventsTest, CanvasGroupsDecideWhatBlocksAndWhatReacts) {
    int below = 0, panelButton = 0;
    AddButton("Below", {400, 400}, {0, 0}, &below);
    // Created after "Below", so the panel covers it.
    auto& panel = Element("Panel", {1080, 1920});
    auto& group = panel.AddComponent<CanvasGroup>();
    panel.AddComponent<Image>();  // the panel's full-screen backdrop
    // A child of the panel, so the group's settings apply to it as well. It stands outside the 200
    // unit reach of "Below".
    AddButton("PanelButton", {100, 100}, {300, 300}, &panelButton, &panel);

    struct Case {
        float alpha;
        bool blocks, interactable;
        int belowClicks, panelClicks;
    };
    const Case cases[] = {
        {0.0f, true, true, 0, 1},   // invisible but blocking: the backdrop swallows the tap meant for "Below"
        {1.0f, false, true, 1, 0},  // visible but letting touches through
        {1.0f, true, false, 0, 0},  // blocking, and its own button is disabled
    };
    for (const Case& c : cases) {
        // The buttons hold pointers to these counters, so clearing them here gives each case a
        // fresh count.
        below = panelButton = 0;
        group.alpha = c.alpha;
        group.blocksRaycasts = c.blocks;
        group.interactable = c.interactable;
        // The first tap can reach "Below" only if the group lets touches through. The second can
        // be counted by the panel's button alone, which needs the group to be both blocking and
        // interactable.
        Tap(Screen({0, 0}));
        Tap(Screen({300, 300}));
        EXPECT_EQ(below, c.belowClicks) << "alpha " << c.alpha << " blocks " << c.blocks;
        EXPECT_EQ(panelButton, c.panelClicks) << "alpha " << c.alpha << " blocks " << c.blocks;
    }
}

TEST_F(PointerEventsTest, NestedGroupAlphaMultipliesAndIgnoreParentGroupsResets) {
    auto& outer = Element("Outer", {100, 100});
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& inner = Element("Inner", {100, 100}, {0, 0}, &outer);
    inner.AddComponent<CanvasGroup>().alpha = 0.4f;
    auto& leaf = Element("Leaf", {10, 10}, {0, 0}, &inner);
    // 0.5 from the outer group times 0.4 from the inner one.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.2f);
    // The walk up the parents now ends at the inner group, so its own 0.4 is all that counts.
    inner.GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.4f);
    outer.GetComponent<CanvasGroup>()->interactable = false;
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));  // the inner group cuts the chain
    // With the chain joined again, the outer group's interactable = false reaches the leaf.
    inner.GetComponent<CanvasGroup>()->ignoreParentGroups = false;
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    // The draw list carries the same product.
    leaf.AddComponent<Image>();
    std::vector<UIDrawItem> items;
    std::vector<RectTransform*> clips;
    UISystem::CollectDrawItems(*canvas, items, clips);
    // The leaf has the only graphic in this tree. Groups themselves draw nothing.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].alpha, 0.2f);
}

TEST_F(PointerEventsTest, UntakenTouchesReachTheGame) {
    int clicks = 0;
    AddButton("Button", {200, 200}, {0, 0}, &clicks);
    std::vector<TouchPhase> seen;
    Subscription s = Ui().onUntakenTouch.Subscribe([&](const Touch& t) { seen.push_back(t.phase); });
    // On the button: taken, the game sees nothing.
    Input::PointerDown(1, Screen({0, 0}));
    Frames(1);
    // Asked per touch id while the finger is still down.
    EXPECT_TRUE(Ui().WasTouchTaken(1));
    Input::PointerUp(1, Screen({0, 0}));
    Frames(1);
    EXPECT_TRUE(seen.empty());
    // Empty space: the game gets every phase of it.
    Input::PointerDown(2, Screen({400, -700}));
    Frames(1);
    EXPECT_FALSE(Ui().WasTouchTaken(2));
    Input::PointerUp(2, Screen({400, -700}));
    Frames(2);
    // The finger never moved, so no phase comes between these two.
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    // An invisible touch area takes touches like any element.
    Element("Catcher", {1080, 1920}).AddComponent<TouchArea>();
    Tap(Screen({400, -700}), 3);
    // The catcher took the third touch, so the count stays at the two phases seen before.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(PointerEventsTest, ReleasingAwayFromThePressedButtonIsNoClick) {
    int clicks = 0;
    AddButton("Button", {200, 200}, {0, 0}, &clicks);
    Input::PointerDown(1, Screen({0, 0}));
    Frames(1);
    Input::PointerMove(1, Screen({60, 0}));  // within the drag threshold and still on the button
    Frames(1);
    Input::PointerUp(1, Screen({60, 0}));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    Input::PointerDown(1, Screen({0, 0}));
    Frames(1);
    // Far outside the button, which ends 100 units from its centre, so the release must leave the
    // count at 1.
    Input::PointerMove(1, Screen({500, 0}));
    Frames(1);
    Input::PointerUp(1, Screen({500, 0}));
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, DisabledButtonShowsDisabledTintAndIgnoresTaps) {
    int clicks = 0;
    Button& b = AddButton("Button", {200, 200}, {0, 0}, &clicks);
    b.grayscaleWhenDisabled = true;
    b.SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    // This is the Image added by AddButton. The disabled look is applied to it as a tint colour
    // and, with grayscaleWhenDisabled, a different material.
    Graphic& g = *b.targetGraphic;
    EXPECT_EQ(g.tint, b.colors.disabledColor);
    EXPECT_EQ(g.GetMaterial(), Graphic::GrayscaleMaterial());
    b.SetInteractable(true);
    // Enabling has to put the default material back, or the button would stay grey while it reacts
    // to taps.
    EXPECT_EQ(g.GetMaterial(), Graphic::DefaultMaterial());
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ToggleRaisesOnRealChangesOnly) {
    auto& go = Element("Toggle", {200, 100});
    go.AddComponent<Image>();
    auto& check = Element("Check", {50, 50}, {0, 0}, &go).AddComponent<Image>();
    auto& t = go.AddComponent<Toggle>();
    // The toggle enables and disables this image to show its state. It starts off, so the mark is
    // disabled after the first frame.
    t.graphic = &check;
    Frames(1);
    std::vector<bool> values;
    t.onValueChanged.Subscribe([&](bool v) { values.push_back(v); }).Release();
    EXPECT_FALSE(check.IsEnabled());
    Tap(Screen({0, 0}));
    Tap(Screen({0, 0}));
    t.SetIsOn(false);  // already off: nothing
    // Changes the state and the mark but raises no event, so `values` holds just the two taps.
    t.SetIsOnWithoutNotify(true);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(t.isOn);
    EXPECT_TRUE(check.IsEnabled());
}

TEST_F(PointerEventsTest, SliderFollowsTouchesAndClampsValues) {
    auto& go = Element("Slider", {400, 60});
    go.AddComponent<Image>();
    auto& fill = Element("Fill", {0, 0}, {0, 0}, &go);
    auto& fillRt = *fill.GetComponent<RectTransform>();
    // With a zero size the fill spans exactly its anchors. The slider moves anchorMax.x, so 0.75
    // there means three quarters filled.
    fillRt.anchorMin = {0, 0};
    fillRt.anchorMax = {0, 1};
    auto& s = go.AddComponent<Slider>();
    s.fillRect = &fillRt;
    s.minValue = 0;
    s.maxValue = 100;
    Frames(1);
    std::vector<float> values;
    s.onValueChanged.Subscribe([&](float v) { values.push_back(v); }).Release();
    // The fill's parent (the slider, 400 wide centred at 0) is the track: x = 100 is 75 %.
    Tap(Screen({100, 0}));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 75.0f, 0.01f);
    EXPECT_NEAR(fillRt.anchorMax.x, 0.75f, 1e-4f);
    // Dragging to beyond the end stops at the maximum.
    Input::PointerDown(1, Screen({0, 0}));
    Frames(1);
    // 200 units past the right end of the track.
    Input::PointerMove(1, Screen({400, 0}));
    Frames(1);
    Input::PointerUp(1, Screen({400, 0}));
    Frames(1);
    EXPECT_FLOAT_EQ(s.value, 100.0f);
    s.wholeNumbers = true;
    // Drops the events from the drag, so that the list below holds the SetValue results alone.
    values.clear();
    // Rounds to 42. The value was 100 before, so this counts as a change.
    s.SetValue(41.6f);
    s.SetValue(42.2f);  // snaps to the same 42: no second event
    // Below the minimum, so it is clamped to 0.
    s.SetValue(-5.0f);
    EXPECT_EQ(values, (std::vector<float>{42.0f, 0.0f}));
}

TEST_F(PointerEventsTest, TextInputEditsThroughTypedTextAndEndsOnReturn) {
    auto& go = Element("Field", {600, 120});
    go.AddComponent<Image>();
    auto& label = Element("Text", {560, 100}, {0, 0}, &go).AddComponent<Label>();
    // The label covers most of the field. Without this it could take the tap meant for the field.
    label.raycastTarget = false;
    auto& field = go.AddComponent<TextInput>();
    field.textComponent = &label;
    field.contentType = ContentType::IntegerNumber;
    field.characterLimit = 4;
    std::vector<std::string> changes, ends;
    field.onValueChanged.Subscribe([&](const std::string& s) { changes.push_back(s); }).Release();
    field.onEndEdit.Subscribe([&](const std::string& s) { ends.push_back(s); }).Release();
    Tap(Screen({0, 0}));
    ASSERT_TRUE(field.IsFocused());
    // One call with several characters raises a single change event, here with "123".
    Input::TextInput("12a3");
    Frames(1);
    // One place is left under the limit of 4, so the 4 is kept and the rest dropped.
    Input::TextInput("456");
    Frames(1);
    EXPECT_EQ(field.text, "1234");  // letters refused, limit of 4 kept
    Input::KeyDown(SDLK_BACKSPACE);
    Frames(1);
    Input::KeyUp(SDLK_BACKSPACE);
    // Return ends the edit: focus is lost and onEndEdit gets the final text, while onValueChanged
    // stays silent because the text did not change.
    Input::KeyDown(SDLK_RETURN);
    Frames(1);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(label.text, "123");
    EXPECT_EQ(changes, (std::vector<std::string>{"123", "1234", "123"}));
    EXPECT_EQ(ends, std::vector<std::string>{"123"});
}

}  // namespace
}  // namespace UiTest
