// The interface drawn offscreen through Mesa: every language's name and inline sprites draw real glyphs,
// a disabled button is grey, and an invisible blocking panel swallows taps without drawing anything.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/devgui/Console.h"
#include "engine/devgui/DevGui.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace ImageTest {
namespace {

using namespace Engine;

// Draws interface elements into an offscreen window and checks them both by their text layout and
// by the colours that reach the screen. A test places elements on the fixture's canvas with
// Element, or builds its own canvas in the world, then calls Frame to tick the world and capture
// the screen. Pixel and the helpers built on it read only that capture, so each change of state or
// injected input needs another Frame before it can be checked. Element sizes are canvas units,
// while sampling points are screen pixels.
const glm::vec4 kBackdrop{0.12f, 0.2f, 0.36f, 1.0f};

/// A phone-shaped offscreen window (540x960) with an overlay canvas scaled from the 1080x1920 reference.
class UiImage : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is shared by the whole process, so it is cleared before and after each test;
        // otherwise a key or pointer left down would carry over into the next one.
        Input::Reset();
        world = std::make_unique<World>();
        AppOptions options;
        options.mode = AppMode::Offscreen;
        options.width = 540;
        options.height = 960;
        app = std::make_unique<Application>(options);
        ASSERT_TRUE(app->Start(*world)) << app->Error();
        auto& cam = world->CreateGameObject("Camera").AddComponent<Camera>();
        cam.clearFlags = CameraClearFlags::SolidColor;
        cam.backgroundColor = kBackdrop;
        auto& go = world->CreateGameObject("Canvas");
        canvas = &go.AddComponent<Canvas>();
        // The window is half the reference size in both directions, so one canvas unit is half a
        // pixel: a button of 400x200 units covers 200x100 pixels.
        go.AddComponent<CanvasScaler>();
    }
    void TearDown() override {
        // The application was started on this world, so it is destroyed first.
        app.reset();
        world.reset();
        Input::Reset();
    }
    GameObject& Element(const std::string& name, glm::vec2 size, glm::vec2 pos, GameObject* parent = nullptr) {
        // Without a parent the element goes directly onto the canvas. Its position is an offset
        // from its anchors within the parent, with y growing upwards.
        auto& go = world->CreateGameObject(name, parent ? parent : &canvas->GetGameObject());
        auto& rt = go.AddComponent<RectTransform>();
        rt.sizeDelta = size;
        rt.anchoredPosition = pos;
        return go;
    }
    void Frame() {
        world->Tick(1.0f / 60.0f);
        // Read after the tick, so the capture shows what this tick drew and replaces the previous
        // one.
        pixels = app->Renderer()->ReadScreen(Screen::Width(), Screen::Height());
    }
    glm::ivec4 Pixel(glm::vec2 p) const {
        // A point off the screen reads the nearest edge pixel instead of running past the buffer:
        // x = 540 becomes 539.
        const int x = std::clamp(static_cast<int>(p.x), 0, Screen::Width() - 1);
        const int y = std::clamp(static_cast<int>(p.y), 0, Screen::Height() - 1);
        // Four bytes per pixel, rows from the bottom up: point (270, 800) starts at byte (800 *
        // 540 + 270) * 4 = 1729080.
        const size_t i = (static_cast<size_t>(y) * Screen::Width() + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    /// Screen-space bounds of an element.
    std::pair<glm::vec2, glm::vec2> ScreenRect(GameObject& go) {
        glm::vec3 c[4];
        go.GetComponent<RectTransform>()->GetWorldCorners(c);
        // Opposite corners, lower left and upper right, which bound the element as long as it
        // isn't rotated.
        return {glm::vec2(c[0]), glm::vec2(c[2])};
    }
    /// Pixels inside the element's bounds that differ from `reference` by more than `tolerance`.
    int PixelsDifferentFrom(GameObject& go, glm::ivec3 reference, int tolerance = 40) {
        // Elements should lie on the screen: Pixel clamps, so positions beyond the edge would
        // count the edge pixels again.
        auto [lo, hi] = ScreenRect(go);
        int n = 0;
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
                const glm::ivec4 p = Pixel({x, y});
                // The sum is compared with the tolerance before the addition to n, so each pixel
                // adds 0 or 1.
                n += std::abs(p.r - reference.r) + std::abs(p.g - reference.g) + std::abs(p.b - reference.b) > tolerance;
            }
        return n;
    }
    void Save(const std::string& name) {
        const auto path = std::filesystem::temp_directory_path() / name;
        std::vector<uint8_t> opaque = pixels;
        // Overwrites every fourth byte, the alpha, in a copy, so the picture is opaque while Pixel
        // still sees the captured values.
        for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
        WritePng(path.string(), Screen::Width(), Screen::Height(), opaque);
        std::printf("screenshot: %s\n", path.c_str());
    }

    std::unique_ptr<World> world;
    std::unique_ptr<Application> app;
    Canvas* canvas = nullptr;
    std::vector<uint8_t> pixels;
};

TEST_F(UiImage, LanguagePanelDrawsEveryGlyphAndInlineSprite) {
    auto& panel = Element("Panel", {1000, 1800}, {0, 0});
    auto& bg = panel.AddComponent<Image>();
    bg.sprite = "PanelParchment";
    bg.type = ImageType::Sliced;
    auto& title = Element("Title", {900, 140}, {0, 800}, &panel);
    auto& titleBg = title.AddComponent<Image>();
    titleBg.sprite = "Ribbon";
    titleBg.type = ImageType::Sliced;
    auto& titleText = Element("Text", {700, 100}, {0, 10}, &title).AddComponent<Label>();
    titleText.text = "LANGUAGE";
    titleText.fontSize = 60;
    // The names mix accented Latin, Cyrillic, Chinese characters and Hangul, so a font that lacks
    // one of these scripts shows up as missing glyphs.
    const char* names[] = {"ENGLISH",  "POLSKI",   "DEUTSCH", "FRANÇAIS", "ESPAŃOL",  "PORTUGUÊS",
                           "中國傳統的", "한국어",    "Русский", "日本語",    "ITALIANO", "中文简体"};
    std::vector<std::pair<GameObject*, Label*>> rows;
    for (int i = 0; i < 12; ++i) {
        // Rows are 96 high and 112 apart, leaving gaps of 16. The last centre is 640 - 11 * 112 =
        // -592, so its lower edge at -640 stays clear of the coin row, whose top is at -675.
        const float y = 640.0f - i * 112.0f;
        auto& row = Element(std::string("Row") + names[i], {860, 96}, {0, y}, &panel);
        auto& button = row.AddComponent<Image>();
        button.sprite = i == 0 ? "ButtonGold" : "ButtonStone";
        button.type = ImageType::Sliced;
        auto& textGo = Element("Label", {800, 90}, {0, 4}, &row);
        auto& label = textGo.AddComponent<Label>();
        label.text = names[i];
        label.fontSize = 52;
        label.color = {0.23f, 0.14f, 0.06f, 1.0f};
        rows.push_back({&textGo, &label});
    }
    auto& coinRow = Element("Coins", {860, 110}, {0, -730}, &panel);
    auto& coinText = coinRow.AddComponent<Label>();
    // One string exercises a colour tag, a sprite name without quotes, one with quotes and an
    // emoji given as a plain character.
    coinText.text = "<color=#b7791f>1250</color> <sprite name=Coin>  <sprite name=\"NewAd\"> \U0001F621";
    coinText.fontSize = 80;
    coinText.color = {0.23f, 0.14f, 0.06f, 1.0f};
    Frame();
    Frame();
    Save("ui_languages.png");

    for (auto [go, label] : rows) {
        const TextLayout& l = label->GetLayout();
        EXPECT_TRUE(l.missing.empty()) << label->text;
        // Counts code points, not bytes: the Korean name has 9 bytes in UTF-8 but must give 3
        // glyphs.
        EXPECT_EQ(l.glyphCount, static_cast<int>(Utf8::Decode(label->text).size())) << label->text;
        // The text darkened a good share of its stone or gold button.
        EXPECT_GT(PixelsDifferentFrom(*go, glm::ivec3(Pixel(ScreenRect(*go).first + glm::vec2(2, 2)))), 150) << label->text;
    }
    const TextLayout& coins = coinText.GetLayout();
    EXPECT_TRUE(coins.missing.empty());
    EXPECT_TRUE(coins.missingSprites.empty());
    // The coin icon is gold where it sits: find the sprite quad and sample its middle.
    const TextQuad* coin = nullptr;
    // Keeps the first sprite quad only, which is the coin because its tag stands before the other
    // one in the text.
    for (const TextQuad& q : coins.quads)
        if (q.sprite && !coin) coin = &q;
    ASSERT_TRUE(coin);
    const Rect r = coinText.GetRectTransform().GetRect();
    // Quad positions count from the rectangle's lower corner, so r.min is added before the
    // transform turns the quad's middle into screen pixels. This local hides the fixture's world
    // for the rest of the test.
    const glm::vec3 world = coinRow.GetTransform().TransformPoint(glm::vec3(r.min + (coin->min + coin->max) * 0.5f, 0));
    const glm::ivec4 gold = Pixel(glm::vec2(world));
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 140);
    // Tells gold from a pale neutral colour: (220, 220, 220) would pass both checks above but has
    // a difference of 0 here.
    EXPECT_GT(gold.r - gold.b, 80);
}

TEST_F(UiImage, DisabledButtonIsGrey) {
    // Both buttons come from the same code and differ only in name and position, so a colour
    // difference can be put down to the disabled state.
    auto make = [&](const char* name, float x) -> Button& {
        auto& go = Element(name, {400, 200}, {x, 0});
        auto& img = go.AddComponent<Image>();
        img.sprite = "ButtonGold";
        img.type = ImageType::Sliced;
        auto& label = Element("Label", {360, 160}, {0, 6}, &go).AddComponent<Label>();
        label.text = "PLAY";
        label.fontSize = 72;
        auto& b = go.AddComponent<Button>();
        b.grayscaleWhenDisabled = true;
        return b;
    };
    Button& on = make("Enabled", -250);
    Button& off = make("Disabled", 250);
    off.SetInteractable(false);
    Frame();
    Save("ui_buttons.png");
    // Sample the button face below the label.
    const glm::ivec4 gold = Pixel(glm::vec2(on.GetTransform().GetPosition()) + glm::vec2(0, -30));
    // The offset is in pixels: 30 down is 60 canvas units, still inside the button's half height
    // of 100.
    const glm::ivec4 grey = Pixel(glm::vec2(off.GetTransform().GetPosition()) + glm::vec2(0, -30));
    EXPECT_GT(gold.r - gold.b, 120) << gold.r << "," << gold.g << "," << gold.b;
    // Grey means that the channels nearly agree: (120, 122, 118) has a spread of 4 and passes.
    EXPECT_LE(std::max({grey.r, grey.g, grey.b}) - std::min({grey.r, grey.g, grey.b}), 6)
        << grey.r << "," << grey.g << "," << grey.b;
    EXPECT_GT(grey.r, 60);  // grey, not black
}

TEST_F(UiImage, InvisibleBlockingPanelCatchesTheTapMeantForTheButtonBelow) {
    auto& go = Element("Button", {400, 200}, {0, 0});
    go.AddComponent<Image>().sprite = "ButtonGreen";
    go.GetComponent<Image>()->type = ImageType::Sliced;
    auto& button = go.AddComponent<Button>();
    int clicks = 0;
    // Release detaches the handler from the temporary subscription, so that it is still connected
    // when the taps come.
    button.onClick.Subscribe([&] { ++clicks; }).Release();
    // Covers the whole reference area and is created after the button, which puts it in front for
    // both drawing and taps.
    auto& overlay = Element("Overlay", {1080, 1920}, {0, 0});
    auto& shade = overlay.AddComponent<Image>();
    shade.color = {0, 0, 0, 0.8f};
    auto& group = overlay.AddComponent<CanvasGroup>();
    // Alpha and blocking are independent: the group hides the shade completely yet still takes the
    // touches.
    group.alpha = 0.0f;
    group.blocksRaycasts = true;
    Frame();
    const glm::vec2 centre(go.GetTransform().GetPosition());
    const glm::ivec4 visible = Pixel(centre + glm::vec2(0, -30));
    EXPECT_GT(visible.g, visible.r + 40);  // the green button shows through the invisible overlay
    // Press and release each get their own frame, so the interface sees them one after the other.
    // Both use pointer 1 at the same point, which makes them one tap.
    auto tap = [&] {
        Input::PointerDown(1, centre);
        Frame();
        Input::PointerUp(1, centre);
        Frame();
    };
    tap();
    EXPECT_EQ(clicks, 0);
    // The same tap is repeated with only this flag changed, which proves that the blocking, not a
    // misplaced tap, kept the count at 0.
    group.blocksRaycasts = false;
    tap();
    EXPECT_EQ(clicks, 1);
    // Shown at full opacity the overlay darkens the button.
    group.alpha = 1.0f;
    // The shade is black at 0.8, and a new frame is needed before its effect can be sampled.
    Frame();
    const glm::ivec4 dark = Pixel(centre + glm::vec2(0, -30));
    EXPECT_LT(dark.g, visible.g / 2);
}

TEST_F(UiImage, DeveloperConsoleDrawsOverTheGameAndRunsTypedCommands) {
    DevGui& gui = DevGui::Install(*world);
    int level = 0;
    Console::Main().Add("LoadLevel", [&](int l) { level = l; }, {"level"});
    bool drew = false;
    // The subscription is held for the length of the test. Being declared after drew, it ends
    // before the variable its callback writes to.
    Subscription s = gui.AddDrawCallback([&] { drew = true; });
    Frame();
    const glm::ivec4 before = Pixel({270, 800});
    // The key goes down and up in separate frames, so that the console is toggled by one complete
    // press.
    Input::KeyDown(SDLK_BACKQUOTE);
    Frame();
    Input::KeyUp(SDLK_BACKQUOTE);
    Frame();
    EXPECT_TRUE(gui.ConsoleVisible());
    // Typed characters arrive as text, apart from key presses; the command runs on Return, and its
    // argument is converted to the handler's int.
    Input::TextInput("LoadLevel 7");
    Frame();
    Input::KeyDown(SDLK_RETURN);
    Frame();
    Input::KeyUp(SDLK_RETURN);
    Frame();
    Save("ui_console.png");
    EXPECT_TRUE(drew);
    EXPECT_EQ(level, 7);
    EXPECT_NE(Pixel({270, 800}), before);  // the console window covers the top of the screen
    EXPECT_TRUE(gui.Covers({270, 800}));
    // With the origin at the bottom, y = 800 is near the top of the 960 pixels and y = 100 near
    // the bottom, which the console must leave free.
    EXPECT_FALSE(gui.Covers({270, 100}));
    // The main console outlives this test, while the command's handler refers to the local level,
    // so the command must be removed here.
    Console::Main().Unregister("LoadLevel");
}

TEST_F(UiImage, RawImageShowsARenderTexture) {
    // A model rendered by its own camera into a texture, shown in the interface (skin previews).
    auto target = std::make_shared<RenderTexture>(128, 128, 24);
    auto& rtCam = world->CreateGameObject("PreviewCamera").AddComponent<Camera>();
    rtCam.targetTexture = target;
    rtCam.clearFlags = CameraClearFlags::SolidColor;
    rtCam.backgroundColor = {0.9f, 0.2f, 0.1f, 1.0f};
    // Nothing in this test is put on layer 7, so the texture holds just the clear colour, about
    // (230, 51, 26).
    rtCam.cullingMask = LayerMask::Of(7);
    auto& go = Element("Preview", {400, 400}, {0, -300});
    auto& raw = go.AddComponent<RawImage>();
    raw.SetTexture(target);
    Frame();
    const glm::ivec4 p = Pixel(glm::vec2(go.GetTransform().GetPosition()));
    EXPECT_GT(p.r, 200);
    EXPECT_LT(p.g, 80);
    // Outside the image the backdrop stays.
    const glm::ivec4 q = Pixel(glm::vec2(go.GetTransform().GetPosition()) + glm::vec2(0, 150));
    // The image is 200 pixels high on screen, so 150 above its centre is 50 past its edge. The
    // backdrop's red there is about 31.
    EXPECT_LT(q.r, 60);
}

TEST_F(UiImage, WorldCanvasBubbleDrawsInTheSceneCamera) {
    // A knight's speech bubble: a small canvas in the 3D world, seen by the main camera.
    auto& camGo = *world->Find("Camera");
    // Moves the camera back from the bubble's plane at z = 0, so that the bubble lies in front of
    // it.
    camGo.GetTransform().SetPosition({0, 0, -10});
    auto& bubbleGo = world->CreateGameObject("Bubble");
    auto& bubble = bubbleGo.AddComponent<Canvas>();
    bubble.renderMode = RenderMode::WorldSpace;
    bubble.worldPixelsPerUnit = 60;
    // No RectTransform is added here: the canvas must have brought its own, or this dereference
    // fails.
    auto& rt = *bubbleGo.GetComponent<RectTransform>();
    rt.sizeDelta = {3, 2};
    bubbleGo.GetTransform().SetPosition({0, 1, 0});
    auto& back = bubbleGo.AddComponent<Image>();
    back.sprite = "PanelParchment";
    back.type = ImageType::Sliced;
    back.pixelsPerUnitMultiplier = 40;
    auto& face = world->CreateGameObject("Emoji", &bubbleGo);
    face.AddComponent<RectTransform>().sizeDelta = {3, 2};
    auto& label = face.AddComponent<Label>();
    label.text = "😡";
    // Sizes on this canvas are world units: the bubble is 3 wide and 2 high, hence a font size of
    // 1 rather than the tens used on the overlay.
    label.fontSize = 1.0f;
    Frame();
    Frame();
    Save("ui_world_bubble.png");
    const glm::vec2 centre = RectTransformUtility::WorldToScreenPoint(camGo.GetComponent<Camera>(), {0, 1, 0});
    EXPECT_NEAR(centre.x, 270, 1);
    // The bubble sits one unit above the camera's axis, so it must project above the middle row,
    // 480, but stay centred at x = 270.
    EXPECT_GT(centre.y, 480);
    // The emoji's orange face is at the bubble's centre; the parchment around it.
    const glm::ivec4 c = Pixel(centre);
    EXPECT_GT(c.r, 200);
    EXPECT_LT(c.b, 120);
    EXPECT_TRUE(label.GetLayout().missing.empty());
    // This point must lie beside the emoji but still on the parchment; moving the camera or
    // resizing the bubble means choosing the offset anew.
    const glm::ivec4 edge = Pixel(centre + glm::vec2(80, 0));
    EXPECT_GT(edge.r + edge.g + edge.b, 600);
}

}  // namespace
}  // namespace ImageTest
