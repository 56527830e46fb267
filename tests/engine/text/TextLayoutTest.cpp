// Fonts found on the search path draw every language of the game, colour emoji come out in colour, and layout
// wraps, aligns and shrinks text as labels need.
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(FontLibrary::Get().Initialize(&error)) << error;
        font = FontLibrary::Get().DefaultFont();
        ASSERT_TRUE(font);
    }
    TextLayout Layout(const std::string& text, glm::vec2 box, TextStyle style = {}) {
        style.font = font.get();
        return LayoutText(ParseRichText(text), style, box, [](const std::string& name) {
            InlineSprite s;
            s.found = name == "Coin";
            s.aspect = 1.0f;
            return s;
        });
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextLayoutTest, EveryLanguageNameDrawsFromARealGlyph) {
    const char* names[] = {"ENGLISH", "POLSKI",  "DEUTSCH",  "FRANÇAIS", "ESPAŃOL", "PORTUGUÊS", "中國傳統的",
                           "한국어",  "Русский", "日本語",   "ITALIANO", "中文简体", "NONE",      "żółć ĄĘŚ ñ ß"};
    for (const char* name : names) {
        const TextLayout l = Layout(name, {0, 0});
        EXPECT_TRUE(l.missing.empty()) << name << ": U+" << std::hex << (l.missing.empty() ? 0u : unsigned(l.missing[0]));
        EXPECT_EQ(l.glyphCount, static_cast<int>(Utf8::Decode(name).size())) << name;
        EXPECT_GT(l.size.x, 0.0f) << name;
    }
}

TEST_F(TextLayoutTest, ColourEmojiKeepTheirColours) {
    const Font::Resolved r = font->Resolve(U'\U0001F621');  // pouting face
    ASSERT_TRUE(r.face);
    EXPECT_TRUE(r.face->IsColor());
    const GlyphInfo& g = GlyphAtlas::Shared().Get(*r.face, r.glyph, 40);
    EXPECT_TRUE(g.color);
    // The strike is scaled to the asked size, not drawn at its native 109 pixels.
    EXPECT_NEAR(g.size.y, 40 * 128 / 109.0, 4);
    ASSERT_TRUE(g.texture);
    // Some texel inside the glyph is strongly coloured (not white, not grey).
    auto* tex = static_cast<Texture2D*>(g.texture.get());
    bool coloured = false;
    for (int y = 0; y < g.size.y && !coloured; ++y)
        for (int x = 0; x < g.size.x && !coloured; ++x) {
            glm::vec4 c = tex->GetPixel(static_cast<int>(g.uvMin.x * GlyphAtlas::kPageSize) + x,
                                        static_cast<int>(g.uvMin.y * GlyphAtlas::kPageSize) + y);
            coloured = c.a > 0.9f && std::abs(c.r - c.b) > 0.3f;
        }
    EXPECT_TRUE(coloured);
    const TextLayout l = Layout("Argh \U0001F621", {0, 0}, TextStyle{.color = {0, 0, 0, 1}});
    ASSERT_FALSE(l.quads.empty());
    EXPECT_EQ(l.quads.back().color, glm::vec4(1, 1, 1, 1));  // not tinted black like the letters
    EXPECT_EQ(l.quads.front().color, glm::vec4(0, 0, 0, 1));
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    TextStyle style;
    style.fontSize = 20;
    const TextLayout one = Layout("tap to continue", {0, 0}, style);
    EXPECT_EQ(one.lineCount, 1);
    const TextLayout wrapped = Layout("tap to continue", {one.size.x * 0.6f, 200}, style);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.size.x, one.size.x * 0.6f + 0.01f);
    const TextLayout cjk = Layout("中國傳統的中文简体", {50, 400}, style);
    EXPECT_GE(cjk.lineCount, 3);
    EXPECT_LE(cjk.size.x, 50.01f);
    // A single word longer than the box breaks inside itself rather than overflowing forever.
    EXPECT_GE(Layout("Supercalifragilistic", {40, 400}, style).lineCount, 3);
    EXPECT_EQ(Layout("a\nb\n\nc", {0, 0}, style).lineCount, 4);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    TextStyle style;
    style.fontSize = 20;
    const glm::vec2 box{300, 100};
    auto bounds = [](const TextLayout& l) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const TextQuad& q : l.quads) {
            lo = glm::min(lo, q.min);
            hi = glm::max(hi, q.max);
        }
        return std::pair{lo, hi};
    };
    style.alignment = TextAlignment::TopLeft;
    auto [tlLo, tlHi] = bounds(Layout("Hi", box, style));
    EXPECT_LT(tlLo.x, 5);
    EXPECT_GT(tlHi.y, 80);
    style.alignment = TextAlignment::BottomRight;
    auto [brLo, brHi] = bounds(Layout("Hi", box, style));
    EXPECT_GT(brHi.x, 290);
    EXPECT_LT(brLo.y, 20);
    style.alignment = TextAlignment::Center;
    auto [cLo, cHi] = bounds(Layout("Hi", box, style));
    EXPECT_NEAR((cLo.x + cHi.x) / 2, 150, 3);
    EXPECT_NEAR((cLo.y + cHi.y) / 2, 50, 6);
}

TEST_F(TextLayoutTest, LinkBoxesCoverTheLinkedWordOnItsLine) {
    TextStyle style;
    style.fontSize = 20;
    // "policy" wraps to the second line of a narrow box; its boxes lie there, right of nothing else linked.
    const TextLayout l = Layout("Read the <link=\"p\">policy</link> now", {130, 100}, style);
    ASSERT_EQ(l.links, std::vector<std::string>{"p"});
    ASSERT_EQ(l.linkBoxes.size(), 6u);
    for (const TextLinkBox& box : l.linkBoxes) {
        EXPECT_EQ(box.link, 0);
        EXPECT_LT(box.min.x, box.max.x);
        EXPECT_NEAR(box.min.y, l.linkBoxes[0].min.y, 1e-3f) << "one line";
    }
    for (size_t i = 1; i < l.linkBoxes.size(); ++i) EXPECT_NEAR(l.linkBoxes[i].min.x, l.linkBoxes[i - 1].max.x, 1e-3f);
    ASSERT_GE(l.lineCount, 2);
    EXPECT_LT(l.linkBoxes[0].max.y, 100.0f - 20.0f) << "below the first line";
    EXPECT_TRUE(Layout("no links here", {300, 100}, style).linkBoxes.empty());
}

TEST_F(TextLayoutTest, AutoSizeShrinksUntilTheTextFits) {
    TextStyle style;
    style.fontSize = 60;
    style.autoSize = true;
    style.minFontSize = 10;
    const TextLayout l = Layout("A long localized sentence that needs room", {200, 60}, style);
    EXPECT_LT(l.fontSize, 60);
    EXPECT_GE(l.fontSize, 10);
    EXPECT_LE(l.size.y, 60.5f);
    EXPECT_LE(l.size.x, 200.5f);
}

TEST_F(TextLayoutTest, SpritesAndMissingNamesAreReported) {
    const TextLayout l = Layout("50 <sprite name=Coin> <sprite name=Nope> <sprite name=Nope>", {0, 0});
    EXPECT_EQ(l.missingSprites, std::vector<std::string>{"Nope"});
    int sprites = 0;
    for (const TextQuad& q : l.quads) sprites += q.sprite;
    EXPECT_EQ(sprites, 3);  // unknown names still take a visible place
}

TEST_F(TextLayoutTest, LanguageFallbacksPickTheRegionalFace) {
    // Han characters shared by Chinese and Japanese come from whichever regional face the language swaps in.
    const auto saved = font->Fallbacks();
    auto sc = FontLibrary::Get().NamedFace("zh-Hans");
    ASSERT_TRUE(sc);
    font->SetFallbacks({sc});
    EXPECT_EQ(font->Resolve(U'中').face, sc.get());
    EXPECT_EQ(font->Resolve(U'A').face, &font->Primary());
    // Without any fallback the script is simply not there: reported, never silently blank.
    font->SetFallbacks({});
    EXPECT_FALSE(font->Resolve(U'中').face);
    EXPECT_EQ(Layout("中", {0, 0}).missing, std::vector<char32_t>{U'中'});
    font->SetFallbacks(saved);
    EXPECT_TRUE(font->Resolve(U'中').face);
}

TEST(FontLibraryTest, MissingFontIsAClearStartupError) {
    FontLibrary& lib = FontLibrary::Get();
    const auto saved = lib.SearchPaths();
    lib.SetSearchPaths({"/nonexistent/fonts"});
    std::string error;
    EXPECT_FALSE(lib.OpenFace("NoSuchFont-Bold.ttf", &error));
    EXPECT_NE(error.find("NoSuchFont-Bold.ttf"), std::string::npos);
    EXPECT_NE(error.find("/nonexistent/fonts"), std::string::npos);
    lib.SetSearchPaths(saved);
}

}  // namespace
}  // namespace Engine
