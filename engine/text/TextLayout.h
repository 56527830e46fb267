// Lays parsed text out in a box: glyph lookup through the font chain, wrapping, alignment, inline sprites,
// optional shrink-to-fit; produces textured quads and a report of anything that could not be drawn.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Engine {

class Texture;

/// Where text sits in its box.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// An image drawn inside text, as the sprite provider resolves it.
struct InlineSprite {
    std::shared_ptr<Texture> texture;  ///< texture holding it
    glm::vec2 uvMin{0.0f};             ///< bottom-left texture coordinate
    glm::vec2 uvMax{1.0f};             ///< top-right texture coordinate
    float aspect = 1.0f;               ///< width / height
    bool found = false;                ///< false: this is the provider's placeholder for an unknown name
};

/// Turns a sprite name into an image (the interface's atlas); must return a placeholder for unknown names.
using SpriteResolver = std::function<InlineSprite(const std::string& name)>;

/// How text is set.
struct TextStyle {
    const Font* font = nullptr;           ///< the font chain (required)
    float fontSize = 36.0f;               ///< em size in layout units
    float pixelsPerUnit = 1.0f;           ///< raster density: glyphs are made at fontSize * pixelsPerUnit pixels
    glm::vec4 color{1.0f};                ///< colour of text outside <color> tags
    TextAlignment alignment = TextAlignment::TopLeft;  ///< placement in the box
    bool wrap = true;                     ///< break lines at the box width
    float lineSpacing = 1.0f;             ///< multiplier of the font's line height
    bool autoSize = false;                ///< shrink (down to minFontSize) until the text fits the box
    float minFontSize = 12.0f;            ///< smallest size autoSize may pick
};

/// One textured rectangle, in box units with (0, 0) at the box's bottom-left.
struct TextQuad {
    glm::vec2 min{0.0f};                ///< bottom-left corner
    glm::vec2 max{0.0f};                ///< top-right corner
    glm::vec2 uvMin{0.0f};              ///< texture coordinate at min
    glm::vec2 uvMax{0.0f};              ///< texture coordinate at max
    std::shared_ptr<Texture> texture;   ///< glyph page or sprite texture
    glm::vec4 color{1.0f};              ///< vertex colour
    bool sprite = false;                ///< an inline sprite rather than a glyph
};

/// The area of one linked character, in box units like TextQuad (its advance by the line's height).
struct TextLinkBox {
    glm::vec2 min{0.0f};  ///< bottom-left corner
    glm::vec2 max{0.0f};  ///< top-right corner
    int link = -1;        ///< index into TextLayout::links
};

/// The result of a layout.
struct TextLayout {
    std::vector<TextQuad> quads;               ///< what to draw, in reading order
    glm::vec2 size{0.0f};                      ///< widest line and total height, layout units
    int lineCount = 0;                         ///< lines after wrapping
    float fontSize = 0.0f;                     ///< size used (smaller than asked after autoSize)
    std::vector<char32_t> missing;             ///< code points no face could draw (each once)
    std::vector<std::string> missingSprites;   ///< sprite names the provider did not know (each once)
    int glyphCount = 0;                        ///< characters drawn from a real glyph (spaces included)
    std::vector<TextLinkBox> linkBoxes;        ///< where the linked characters sit
    std::vector<std::string> links;            ///< the text's link identifiers
};

/// Lays `text` out in a box of `box` units (box.x <= 0: no width limit, nothing wraps).
TextLayout LayoutText(const ParsedText& text, const TextStyle& style, glm::vec2 box, const SpriteResolver& sprites);

}  // namespace Engine
