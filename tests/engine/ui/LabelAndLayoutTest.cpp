// Labels with inline sprites, JSON-authored panels, grid and paging layouts.
#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/PagedList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TouchArea.h"

namespace UiTest {
namespace {

using namespace Engine;

// Builds small UI trees under a test canvas, runs frames and checks the resulting text quads,
// rectangles and scroll positions. One test creates its panel from a JSON template; the others add
// their components in code. Layout and movement are worked out as frames run, so tests call Frames
// after building a tree or sending input and before reading positions. Input and expected
// positions are given in canvas units, and Screen converts them for the pointer calls.
class LabelAndLayoutTest : public UiFixture {};

TEST_F(LabelAndLayoutTest, InlineSpritesResolveAndUnknownNamesShowAPlaceholderLoggedOnce) {
    auto& label = Element("Label", {800, 200}).AddComponent<Label>();
    // Capturing starts before the first layout, since that is when the unknown name is logged.
    LogCapture log;
    // The sprite name is accepted with and without quotes.
    label.text = "Win 50 <sprite name=Coin> and <sprite name=\"NoSuchIcon\">";
    const TextLayout& l = label.GetLayout();
    EXPECT_TRUE(l.missing.empty());
    EXPECT_EQ(l.missingSprites, std::vector<std::string>{"NoSuchIcon"});
    // Pointers into the quads of `l`, so they are used before the text change below asks for a new
    // layout.
    std::vector<const TextQuad*> sprites;
    for (const TextQuad& q : l.quads)
        if (q.sprite) sprites.push_back(&q);
    ASSERT_EQ(sprites.size(), 2u);
    const Sprite* coin = SpriteAtlas::Default()->Find("Coin");
    ASSERT_TRUE(coin);
    // Quads follow the order of the text: the coin comes first, then the placeholder that stands
    // in for the unknown name.
    EXPECT_EQ(sprites[0]->texture, std::static_pointer_cast<Texture>(coin->texture));
    EXPECT_EQ(sprites[1]->texture, std::static_pointer_cast<Texture>(SpriteAtlas::Placeholder().texture));
    // Drawing it again (and changing the text) does not log the same name again.
    label.text += "!";
    label.GetLayout();
    Frames(2);
    int lines = 0;
    // Each comparison adds 0 or 1, so this counts the lines that mention the name.
    for (const std::string& line : log.Lines()) lines += line.find("NoSuchIcon") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(LabelAndLayoutTest, EveryRequiredSpriteIsInTheAtlas) {
    auto atlas = SpriteAtlas::Default();
    ASSERT_TRUE(atlas);
    for (const char* name : {"Coin", "Ad", "NewAd", "Booster1New", "Booster2New", "Booster3New", "StarFull", "StarEmpty",
                             "Chest", "Lock", "ArrowLeft", "ArrowRight", "HandPointer", "TimingCursor", "TimingBar",
                             "AimCursor", "AimLine", "FrenzyIcon", "BossIcon", "ButtonGold", "PanelWood", "ProgressBack",
                             "ProgressFill"})
        EXPECT_TRUE(atlas->Find(name)) << name;
    // Sliced images take their fixed corners from the border, so a zero border would leave no
    // corners to keep.
    EXPECT_NE(atlas->Find("ButtonGold")->border, glm::vec4(0.0f));
    EXPECT_NE(atlas->Find("PanelWood")->border, glm::vec4(0.0f));
}

TEST_F(LabelAndLayoutTest, PanelsAreAuthoredAsJsonTemplates) {
    Template t;
    t.path = "test/panel";
    t.root = Json::parse(R"({
      "name": "Popup",
      "components": [{"type": "RectTransform", "sizeDelta": [800, 600]},
                     {"type": "Image", "sprite": "PanelWood", "imageType": "Sliced", "color": "#ffffff"}],
      "children": [
        {"name": "Title", "components": [
          {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-40, 120]},
          {"type": "Label", "text": "Reward <sprite name=Coin>", "fontSize": 64, "alignment": "Top", "color": "#ffd977"}]},
        {"name": "Ok", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
           "sizeDelta": [300, 120], "anchoredPosition": [0, 40]},
          {"type": "Image", "sprite": "ButtonGreen", "imageType": "Sliced"},
          {"type": "Button", "targetGraphic": "Ok", "colors": {"pressedColor": "#c0c0c0"}}]}
      ]})");
    std::string error;
    InstantiateParams params;
    // Parented to the canvas so that the popup is laid out and can be tapped.
    params.parent = &canvas->GetGameObject();
    GameObject* popup = Instantiate(*world, t, params, &error);
    ASSERT_TRUE(popup) << error;
    Frames(1);
    auto* title = popup->Find("Title")->GetComponent<Label>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->alignment, TextAlignment::Top);
    // The anchors stretch over the parent's 800 units and sizeDelta adds -40, giving 760.
    // Vertically the anchors coincide, so the 120 is the height itself.
    EXPECT_EQ(title->GetRectTransform().Size(), glm::vec2(760, 120));
    auto* ok = popup->Find("Ok")->GetComponent<Button>();
    ASSERT_TRUE(ok);
    // The template gives a name, "Ok", and instantiation turns it into a pointer to the Image on
    // that object.
    EXPECT_EQ(ok->targetGraphic, popup->Find("Ok")->GetComponent<Image>());
    int clicks = 0;
    ok->onClick.Subscribe([&] { ++clicks; }).Release();
    // The popup's bottom edge is at -300, the button starts 40 above it and is 120 tall, so its
    // centre is at -200.
    Tap(Screen({0, -300 + 40 + 60}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(LabelAndLayoutTest, GridPlacesCardsRowByRow) {
    auto& gridGo = Element("Grid", {700, 1000});
    auto& rt = *gridGo.GetComponent<RectTransform>();
    auto& grid = gridGo.AddComponent<GridLayout>();
    grid.cellSize = {200, 250};
    grid.spacing = {20, 30};
    grid.padding = {10, 10, 5, 5};
    std::vector<RectTransform*> cards;
    // The cards' own 1 by 1 size is replaced: the grid gives each one the cell size.
    for (int i = 0; i < 7; ++i) cards.push_back(Element("Card", {1, 1}, {0, 0}, &gridGo).GetComponent<RectTransform>());
    Frames(1);
    EXPECT_EQ(grid.ColumnCount(), 3);  // (680 + 20) / 220
    const Rect r = rt.GetRect();
    auto topLeft = [&](RectTransform* c) {
        glm::vec3 corners[4];
        c->GetWorldCorners(corners);
        // Corner 1 is the top left. It is brought into the grid's local space so that it compares
        // with GetRect.
        return glm::vec2(rt.GetTransform().InverseTransformPoint(corners[1]));
    };
    EXPECT_EQ(topLeft(cards[0]), glm::vec2(r.min.x + 10, r.max().y - 5));
    EXPECT_EQ(topLeft(cards[2]), glm::vec2(r.min.x + 10 + 2 * 220, r.max().y - 5));
    // The fourth card wraps to the second row, one cell plus spacing lower: 250 + 30 = 280.
    EXPECT_EQ(topLeft(cards[3]), glm::vec2(r.min.x + 10, r.max().y - 5 - 280));
    EXPECT_EQ(cards[6]->Size(), glm::vec2(200, 250));
    // Seven cards in three columns need three rows, so the size is 660 by 820, whatever the
    // element's own height.
    EXPECT_EQ(grid.PreferredSize(), glm::vec2(20 + 3 * 200 + 40, 10 + 3 * 250 + 60));
}

TEST_F(LabelAndLayoutTest, PagedListSlidesBetweenPagesAndStopsAtTheEnds) {
    auto& view = Element("Levels", {1000, 800});
    auto& content = Element("Content", {0, 0}, {0, 0}, &view);
    view.AddComponent<TouchArea>();  // swipes anywhere on the window
    auto& list = view.AddComponent<PagedList>();
    list.content = content.GetComponent<RectTransform>();
    for (int i = 0; i < 3; ++i) Element("Page", {0, 0}, {0, 0}, &content);
    std::vector<int> pages;
    list.onPageChanged.Subscribe([&](int p) { pages.push_back(p); }).Release();
    Frames(1);
    EXPECT_EQ(list.PageCount(), 3);
    // The list starts on the first page, so there is nothing before it.
    EXPECT_FALSE(list.PrevPage());
    EXPECT_TRUE(list.NextPage());
    EXPECT_TRUE(list.IsMoving());
    Frames(30);
    EXPECT_FALSE(list.IsMoving());
    // One page is as wide as the view, so page 1 puts the content 1000 units to the left.
    EXPECT_EQ(content.GetComponent<RectTransform>()->anchoredPosition, glm::vec2(-1000, 0));
    EXPECT_TRUE(list.NextPage());
    // The target is already the last page while the slide to it is still running, so the second
    // call is refused.
    EXPECT_FALSE(list.NextPage());
    // A swipe to the right (previous page) past the threshold.
    Frames(30);
    Input::PointerDown(1, Screen({-200, 0}));
    Frames(1);
    // Moves in steps of 50 with a frame after each one, so the list sees a drag in progress and
    // not one jump.
    for (int x = -150; x <= 200; x += 50) {
        Input::PointerMove(1, Screen({static_cast<float>(x), 0}));
        Frames(1);
    }
    Input::PointerUp(1, Screen({200, 0}));
    Frames(30);
    EXPECT_EQ(list.CurrentPage(), 1);
    // The two refused calls raised no event. The final 1 comes from the swipe.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1}));
}

TEST_F(LabelAndLayoutTest, ScrollViewDragsWithinTheContentAndCoasts) {
    auto& viewGo = Element("Scroll", {600, 400});
    viewGo.AddComponent<Image>();
    viewGo.AddComponent<RectMask>();
    auto& contentGo = Element("Content", {600, 1400}, {0, 0}, &viewGo);
    auto& content = *contentGo.GetComponent<RectTransform>();
    // Anchored and pivoted at the top, the content has an anchoredPosition.y equal to the distance
    // scrolled down, from 0 to 1400 - 400 = 1000.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0, 1};
    content.sizeDelta = {0, 1400};
    content.anchoredPosition = {0, 0};
    auto& view = viewGo.AddComponent<ScrollView>();
    view.content = &content;
    Frames(1);
    // A vertical position of 1 is the top of the content and 0 the bottom.
    EXPECT_EQ(view.GetNormalizedPosition(), glm::vec2(0, 1));
    // Drag up by 300 units (150 pixels): the content follows the finger.
    auto drag = [&](float fromY, float toY) {
        Input::PointerDown(1, Screen({0, fromY}));
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
            Input::PointerMove(1, Screen({0, fromY + (toY - fromY) * i / 6.0f}));
            Frames(1);
        }
    };
    drag(-150, 150);
    EXPECT_NEAR(content.anchoredPosition.y, 300.0f, 1.0f);
    Input::PointerUp(1, Screen({0, 150}));
    Frames(1);
    EXPECT_GT(glm::length(view.Velocity()), 0.0f);
    Frames(60);  // coasting slows down and stops, never beyond the end (1400 - 400)
    EXPECT_EQ(view.Velocity(), glm::vec2(0.0f));
    EXPECT_GT(content.anchoredPosition.y, 300.0f);
    EXPECT_LE(content.anchoredPosition.y, 1000.0f);
    // Each drag asks for 380 units. Starting above 300, the two together would pass 1060, so the
    // content must stop at exactly 1000.
    drag(-190, 190);
    drag(-190, 190);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 1000.0f);
    Input::PointerUp(1, Screen({0, 190}));
    Frames(1);
    // Half of the 1000 unit range.
    view.SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 500.0f);
    // Elements scrolled out of the window are clipped and no longer catch touches.
    auto& item = Element("Item", {200, 100}, {300, -50}, &contentGo);
    // Moves the anchor to the content's top left corner, which makes the item's position count
    // from there: 300 to the right and 50 down.
    item.GetComponent<RectTransform>()->anchorMin = item.GetComponent<RectTransform>()->anchorMax = {0, 1};
    item.AddComponent<Image>();
    Frames(1);
    glm::vec3 corners[4];
    item.GetComponent<RectTransform>()->GetWorldCorners(corners);
    const glm::vec2 itemCentre = glm::vec2((corners[0] + corners[2]) * 0.5f);
    // It is 500 units above the window's top: nothing there takes the tap.
    EXPECT_TRUE(Ui().RaycastAll(*world, itemCentre).empty());
    // Back at the top the item lies inside the window again.
    view.SetNormalizedPosition({0, 1});
    Frames(1);
    item.GetComponent<RectTransform>()->GetWorldCorners(corners);
    const auto hits = Ui().RaycastAll(*world, glm::vec2((corners[0] + corners[2]) * 0.5f));
    ASSERT_FALSE(hits.empty());
    // The scroll view's own Image lies underneath, so the item has to be the front hit.
    EXPECT_EQ(&hits.front().graphic->GetGameObject(), &item);
}

}  // namespace
}  // namespace UiTest
