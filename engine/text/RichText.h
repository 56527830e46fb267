// Markup of labels: inline sprites (<sprite name=Coin>, <sprite name="Coin">), colours (<color=red>,
// <color=#ff0000>, </color>), links (<link="id">text</link>) and line breaks (<br>, a line feed). Unknown tags
// stay as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace Engine {

/// One character of parsed text.
struct RichChar {
    char32_t code = 0;               ///< the code point (U+FFFC for an inline sprite, '\n' for a break)
    std::optional<glm::vec4> color;  ///< colour from an enclosing <color> tag
    int sprite = -1;                 ///< index into ParsedText::sprites for inline sprites
    int link = -1;                   ///< index into ParsedText::links when inside a <link> tag
};

/// Text ready for layout.
struct ParsedText {
    std::vector<RichChar> chars;        ///< characters in order
    std::vector<std::string> sprites;   ///< sprite names referenced by chars
    std::vector<std::string> links;     ///< link identifiers referenced by chars
};

/// Parses UTF-8 `text`; with `richText` false every character is literal (line feeds still break).
ParsedText ParseRichText(std::string_view text, bool richText = true);

/// A colour by name ("red", "white", ...) or "#rgb", "#rrggbb", "#rrggbbaa"; nullopt when not one.
std::optional<glm::vec4> ParseColorValue(std::string_view value);

}  // namespace Engine
