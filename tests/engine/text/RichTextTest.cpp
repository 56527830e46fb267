// Markup parsing: sprite tags with and without quotes, colours, breaks, and tags that are not markup.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// Keeps only the code of each character and drops its sprite, colour and link data, so the tests
// can compare the visible text as one UTF-8 string.
std::string Plain(const ParsedText& t) {
    std::u32string s;
    for (const RichChar& c : t.chars) s.push_back(c.code);
    return Utf8::Encode(s);
}

TEST(RichText, SpriteTagsWithAndWithoutQuotesNameTheSameSprite) {
    struct Case {
        const char* text;
        const char* sprite;
    };
    const Case cases[] = {
        {"Get 50 <sprite name=Coin>!", "Coin"},
        {"Get 50 <sprite name=\"Coin\">!", "Coin"},
        {"Get 50 <sprite name='Coin'>!", "Coin"},
        {"Get 50 <sprite=\"Coin\">!", "Coin"},
        {"Get 50 <SPRITE NAME = Coin >!", "Coin"},
        {"Get 50 <sprite name=\"Booster1New\" tint=1>!", "Booster1New"},
    };
    // Each text has the same visible form, so one set of checks serves quoted and bare names, the
    // short form, capitals, loose spaces and an extra attribute.
    for (const Case& c : cases) {
        const ParsedText t = ParseRichText(c.text);
        // This must stop the test on failure, because the next check reads the first entry.
        ASSERT_EQ(t.sprites.size(), 1u) << c.text;
        EXPECT_EQ(t.sprites[0], c.sprite) << c.text;
        EXPECT_EQ(Plain(t), "Get 50 \xEF\xBF\xBC!") << c.text;  // U+FFFC stands in for the sprite
        // "Get 50 " takes indices 0 to 6, so index 7 is the sprite's place. Its sprite field is an
        // index into the list of names, not a flag: 0 means the first name.
        EXPECT_EQ(t.chars[7].sprite, 0) << c.text;
    }
}

TEST(RichText, RepeatedSpritesShareOneName) {
    const ParsedText t = ParseRichText("<sprite name=Coin><sprite name=Ad><sprite name=\"Coin\">");
    // Names are listed once, in order of first use. Quotes are gone before names are compared, so
    // the third tag finds index 0 again.
    ASSERT_EQ(t.sprites, (std::vector<std::string>{"Coin", "Ad"}));
    ASSERT_EQ(t.chars.size(), 3u);
    EXPECT_EQ(t.chars[0].sprite, 0);
    EXPECT_EQ(t.chars[1].sprite, 1);
    EXPECT_EQ(t.chars[2].sprite, 0);
}

TEST(RichText, ColorsNestAndClose) {
    // Closing a colour returns to the one around it: c is green inside red, the first close makes
    // d red again and the second leaves e without colour. The last colour is never closed and
    // holds to the end of the text.
    const ParsedText t = ParseRichText("a<color=red>b<color=#00ff0080>c</color>d</color>e<color=\"#00F\">f");
    EXPECT_EQ(Plain(t), "abcdef");
    EXPECT_FALSE(t.chars[0].color);
    EXPECT_EQ(*t.chars[1].color, glm::vec4(1, 0, 0, 1));
    ASSERT_TRUE(t.chars[2].color);
    EXPECT_NEAR(t.chars[2].color->g, 1.0f, 1e-6);
    // The last two of eight hex digits are the alpha: 80 is 128, so 128 / 255, slightly above one
    // half.
    EXPECT_NEAR(t.chars[2].color->a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(*t.chars[3].color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(t.chars[4].color);
    // In the three-digit form each digit stands for a full channel, so F gives 1.0.
    EXPECT_EQ(*t.chars[5].color, glm::vec4(0, 0, 1, 1));
}

TEST(RichText, BreaksAndLiteralTags) {
    EXPECT_EQ(Plain(ParseRichText("one<br>two\nthree\r\nfour")), "one\ntwo\nthree\n\nfour");
    // Not markup: shown as typed.
    EXPECT_EQ(Plain(ParseRichText("a < b and c > d")), "a < b and c > d");
    // A colour value that cannot be read leaves the whole tag in the text, just as an unknown tag
    // name does.
    EXPECT_EQ(Plain(ParseRichText("<b>bold</b> <color=nocolour>x")), "<b>bold</b> <color=nocolour>x");
    EXPECT_EQ(Plain(ParseRichText("<sprite>")), "<sprite>");
    EXPECT_EQ(Plain(ParseRichText("unclosed <sprite name=Coin")), "unclosed <sprite name=Coin");
    // Plain text mode keeps tags literally.
    const ParsedText plain = ParseRichText("<sprite name=Coin>", false);
    EXPECT_TRUE(plain.sprites.empty());
    EXPECT_EQ(Plain(plain), "<sprite name=Coin>");
}

TEST(RichText, LinksMarkTheirCharactersAndNestWithColours) {
    // Links and colours are tracked apart: closing the colour inside the link ends only the
    // colour, and d is outside both.
    const ParsedText t = ParseRichText("a<link=\"https://x.example/p?q=1\"><color=red>bc</color></link>d<link=two>e</link>");
    EXPECT_EQ(Plain(t), "abcde");
    ASSERT_EQ(t.links, (std::vector<std::string>{"https://x.example/p?q=1", "two"}));
    // -1 marks a character outside a link; other values are indices into the list of link
    // identifiers.
    const int expected[] = {-1, 0, 0, -1, 1};
    for (size_t i = 0; i < t.chars.size(); ++i) EXPECT_EQ(t.chars[i].link, expected[i]) << i;
    EXPECT_TRUE(t.chars[1].color);
    // Without an identifier the tag is not markup; an unopened close is dropped.
    EXPECT_EQ(Plain(ParseRichText("<link=>x</link>")), "<link=>x");
    // A rejected link tag must not leave an empty identifier behind in the list.
    EXPECT_TRUE(ParseRichText("<link=>x").links.empty());
}

TEST(RichText, ColorValues) {
    // Comparing with all ones also checks that a colour given without alpha is opaque.
    EXPECT_EQ(*ParseColorValue("#fff"), glm::vec4(1));
    EXPECT_EQ(*ParseColorValue("White"), glm::vec4(1));
    EXPECT_FALSE(ParseColorValue("#ggg"));
    EXPECT_FALSE(ParseColorValue("#12345"));
    // A name has to match as a whole; starting with "red" is not enough.
    EXPECT_FALSE(ParseColorValue("reddish"));
}

TEST(Utf8, RoundTripAndMalformedInput) {
    // The text mixes sequences of one to four bytes: ASCII, accented Latin and Cyrillic, Han and
    // Hangul, and an emoji.
    const std::string s = "ESPAŃOL 中國 한국어 Русский 😀";
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(s)), s);
    EXPECT_EQ(Utf8::Decode("\xC3\xA9"), U"\u00E9");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(Utf8::Decode("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"), U"\uFFFD");      // overlong '/'
    EXPECT_EQ(Utf8::Decode("\xE4\xB8"), U"\uFFFD\uFFFD");  // truncated
    // The Han character fills bytes 1 to 3, so stepping back from the end at 4 must land on its
    // first byte, 1.
    EXPECT_EQ(Utf8::PreviousBoundary("a中", 4), 1u);
}

}  // namespace
}  // namespace Engine
