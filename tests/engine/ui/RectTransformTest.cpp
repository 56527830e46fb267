// Anchor and pivot math, reconciliation with the Transform, canvas scaling and screen conversions.
#include <glm/gtc/quaternion.hpp>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

namespace UiTest {
namespace {

using Engine::RectTransform;

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, RectAndLocalPositionFollowAnchorsPivotAndSize) {
    auto& parent = Element("Parent", {400, 200});
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        glm::vec2 rectMin, rectSize, local;
    };
    const Case cases[] = {
        // Centred, centre pivot.
        {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {0, 0}, {-50, -25}, {100, 50}, {0, 0}},
        // Anchored to the parent's top-left corner with a top-left pivot: 10 in and 20 down.
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {0, -50}, {100, 50}, {-190, 80}},
        // Stretched over the parent with a 20-unit margin on every side.
        {{0, 0}, {1, 1}, {.5f, .5f}, {-40, -40}, {0, 0}, {-180, -80}, {360, 160}, {0, 0}},
        // Stretched horizontally along the bottom edge, pivot at the bottom.
        {{0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 5}, {-200, 0}, {400, 30}, {0, -95}},
        // Right edge, right pivot.
        {{1, .5f}, {1, .5f}, {1, .5f}, {80, 80}, {-10, 0}, {-80, -40}, {80, 80}, {190, 0}},
    };
    for (const Case& c : cases) {
        auto& go = Element("Child", {0, 0}, {0, 0}, &parent);
        auto& rt = *go.GetComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        rt.anchoredPosition = c.anchored;
        rt.ForceUpdate();
        const Engine::Rect r = rt.GetRect();
        EXPECT_EQ(r.min, c.rectMin) << "anchors " << c.anchorMin.x << "," << c.anchorMin.y;
        EXPECT_EQ(r.size, c.rectSize);
        EXPECT_EQ(glm::vec2(go.GetTransform().GetLocalPosition()), c.local);
        world->DestroyImmediate(go);
    }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionAndDirectMovesAreReadBack) {
    auto& parent = Element("Parent", {400, 200});
    auto& child = Element("Child", {50, 50}, {0, 0}, &parent);
    auto& rt = *child.GetComponent<RectTransform>();
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetAnchoredPosition({-30, -30});
    EXPECT_EQ(glm::vec2(child.GetTransform().GetLocalPosition()), glm::vec2(170, 70));
    parent.GetComponent<RectTransform>()->SetSizeDelta({600, 300});
    Frames(1);  // the layout pass re-places children
    EXPECT_EQ(rt.anchoredPosition, glm::vec2(-30, -30));
    EXPECT_EQ(glm::vec2(child.GetTransform().GetLocalPosition()), glm::vec2(270, 120));
    // A tween or game code moving the Transform directly: the anchored position follows.
    child.GetTransform().SetLocalPosition({250, 100, 0});
    rt.ForceUpdate();
    EXPECT_EQ(rt.anchoredPosition, glm::vec2(-50, -50));
    // Moving the pivot keeps the rectangle where it is.
    glm::vec3 before[4], after[4];
    rt.GetWorldCorners(before);
    rt.SetPivot({0, 0});
    rt.GetWorldCorners(after);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::distance(before[i], after[i]), 0.0f, 1e-3f);
}

TEST_F(RectTransformTest, OneLayoutPassPlacesEveryLevelOfANestedTree) {
    auto& panel = Element("Panel", {-80, -80});
    panel.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});  // 1000 x 1840
    auto& inner = Element("Inner", {-100, -40}, {0, 0}, &panel);
    inner.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});  // 900 x 1800
    auto& leaf = Element("Leaf", {50, 50}, {0, 0}, &inner);
    auto& leafRect = *leaf.GetComponent<RectTransform>();
    leafRect.anchorMin = leafRect.anchorMax = leafRect.pivot = {1, 1};
    leafRect.anchoredPosition = {-10, -10};
    // Below a plain node the parent has no rectangle: the anchored position is the local position.
    auto& holder = world->CreateGameObject("Holder", &inner);
    auto& orphan = Element("Orphan", {20, 20}, {30, 40}, &holder);
    auto& hidden = Element("Hidden", {20, 20}, {0, 0}, &inner);
    Frames(1);
    EXPECT_EQ(glm::vec2(leaf.GetTransform().GetLocalPosition()), glm::vec2(440, 890));
    EXPECT_EQ(glm::vec2(orphan.GetTransform().GetLocalPosition()), glm::vec2(30, 40));

    // A field written directly at the top reaches the bottom in one pass.
    panel.GetComponent<RectTransform>()->sizeDelta = {-280, -80};  // 800 wide, so Inner is 700
    hidden.SetActive(false);
    hidden.GetComponent<RectTransform>()->anchoredPosition = {15, 25};
    Engine::GameObject& built = world->BeginBuilding("Built", &inner);
    auto& builtRect = built.AddComponent<RectTransform>();
    builtRect.anchoredPosition = {5, 5};
    Frames(1);
    EXPECT_EQ(glm::vec2(leaf.GetTransform().GetLocalPosition()), glm::vec2(340, 890));
    EXPECT_EQ(inner.GetComponent<RectTransform>()->Size(), glm::vec2(700, 1800));
    // Inactive objects and objects still being built are left alone until they join.
    EXPECT_EQ(glm::vec2(hidden.GetTransform().GetLocalPosition()), glm::vec2(0, 0));
    EXPECT_EQ(glm::vec2(built.GetTransform().GetLocalPosition()), glm::vec2(0, 0));
    hidden.SetActive(true);
    world->FinishBuilding(built);
    Frames(1);
    EXPECT_EQ(glm::vec2(hidden.GetTransform().GetLocalPosition()), glm::vec2(15, 25));
    EXPECT_EQ(glm::vec2(built.GetTransform().GetLocalPosition()), glm::vec2(5, 5));
}

TEST_F(RectTransformTest, AStillCanvasLeavesItsTransformsUntouched) {
    auto& child = Element("Child", {100, 100}, {20, 0});
    Frames(1);
    const uint64_t canvasVersion = canvas->GetTransform().Version();
    const uint64_t childVersion = child.GetTransform().Version();
    Frames(3);
    EXPECT_EQ(canvas->GetTransform().Version(), canvasVersion);
    EXPECT_EQ(child.GetTransform().Version(), childVersion);
    // A new screen size re-places the canvas and, through it, everything on it.
    Engine::Screen::SetSize(1080, 1920);
    Frames(1);
    EXPECT_NE(canvas->GetTransform().Version(), canvasVersion);
    EXPECT_EQ(canvas->GetTransform().GetPosition(), glm::vec3(540, 960, 0));
    EXPECT_EQ(child.GetTransform().GetPosition(), glm::vec3(560, 960, 0));
}

TEST_F(RectTransformTest, ScalerMatchesWidthOrHeightOfThePortraitReference) {
    Engine::CanvasScaler& scaler = *canvas->GetComponent<Engine::CanvasScaler>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 0.5f);
    EXPECT_EQ(canvas->Rect().Size(), glm::vec2(1080, 1920));
    // A wider screen (tablet-ish 1200x1600): width match scales by width, height match by height.
    scaler.matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(scaler.ComputeScale({1200, 1600}), 1200.0f / 1080.0f, 1e-5f);
    scaler.matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(scaler.ComputeScale({1200, 1600}), 1600.0f / 1920.0f, 1e-5f);
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(scaler.ComputeScale({2160, 960}), 1.0f, 1e-5f);  // twice as wide, half as tall
    Engine::Screen::SetSize(1080, 2400);
    scaler.matchWidthOrHeight = 0.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 1.0f);
    EXPECT_EQ(canvas->Rect().Size(), glm::vec2(1080, 2400));
}

TEST_F(RectTransformTest, OverlayConversionsBetweenScreenAndLocalSpace) {
    auto& go = Element("Box", {200, 100}, {100, -200});
    Frames(1);
    auto& rt = *go.GetComponent<RectTransform>();
    glm::vec2 local;
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Screen({100, -200}), nullptr, local));
    EXPECT_NEAR(glm::length(local), 0.0f, 1e-3f);
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Screen({0, -150}), nullptr, local));
    EXPECT_NEAR(local.x, -100.0f, 1e-3f);
    EXPECT_NEAR(local.y, 50.0f, 1e-3f);
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(rt, Screen({190, -160}), nullptr));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(rt, Screen({210, -160}), nullptr));
    EXPECT_EQ(Engine::RectTransformUtility::WorldToScreenPoint(nullptr, go.GetTransform().GetPosition()), Screen({100, -200}));
}

TEST_F(RectTransformTest, CameraCanvasWorldPointsConvertBackToTheirScreenPixels) {
    // The aim cursor lives in the interface's world space and is turned back into pixels by the interface camera.
    auto& camGo = world->CreateGameObject("UiCamera");
    camGo.GetTransform().SetPosition({3, 2, -10});
    camGo.GetTransform().SetEulerAngles({10, 20, 0});
    auto& cam = camGo.AddComponent<Engine::Camera>();
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = &cam;
    canvas->planeDistance = 50;
    auto& cursor = Element("AimCursor", {64, 64}, {-300, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 0.5f);
    const glm::vec2 px = Engine::RectTransformUtility::WorldToScreenPoint(&cam, cursor.GetTransform().GetPosition());
    EXPECT_NEAR(px.x, Screen({-300, 500}).x, 0.05f);
    EXPECT_NEAR(px.y, Screen({-300, 500}).y, 0.05f);
    // And the way back: a tap at that pixel lands in the cursor's rectangle centre.
    glm::vec2 local;
    ASSERT_TRUE(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*cursor.GetComponent<RectTransform>(), px, &cam, local));
    EXPECT_NEAR(glm::length(local), 0.0f, 0.05f);
    // The canvas corners sit on the camera's view edges.
    glm::vec3 corners[4];
    canvas->Rect().GetWorldCorners(corners);
    const glm::vec2 bl = Engine::RectTransformUtility::WorldToScreenPoint(&cam, corners[0]);
    const glm::vec2 tr = Engine::RectTransformUtility::WorldToScreenPoint(&cam, corners[2]);
    EXPECT_NEAR(bl.x, 0, 0.05f);
    EXPECT_NEAR(bl.y, 0, 0.05f);
    EXPECT_NEAR(tr.x, 540, 0.05f);
    EXPECT_NEAR(tr.y, 960, 0.05f);
}

TEST_F(RectTransformTest, SiblingOrderIsDrawOrder) {
    auto& a = Element("A", {10, 10});
    auto& b = Element("B", {10, 10});
    auto& ia = a.AddComponent<Engine::Image>();
    auto& ib = b.AddComponent<Engine::Image>();
    std::vector<Engine::UIDrawItem> items;
    std::vector<Engine::RectTransform*> clips;
    Engine::UISystem::CollectDrawItems(*canvas, items, clips);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic, &ia);
    a.SetAsLastSibling();
    items.clear();
    Engine::UISystem::CollectDrawItems(*canvas, items, clips);
    EXPECT_EQ(items[0].graphic, &ib);
    EXPECT_EQ(items[1].graphic, &ia);
}

}  // namespace
}  // namespace UiTest
