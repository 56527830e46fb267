// Text element: a font chain, size, colour, alignment, wrapping and rich text with inline atlas sprites.
#pragma once

#include <memory>
#include <string>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Camera;
class Font;

/// A text label. Assign `text` (or the other fields) and it lays itself out again when drawn.
class Label : public Graphic {
public:
    /// The text; with richText on it may hold <sprite name=...>, <color=...>...</color>, <link="id">...</link> and <br>.
    std::string text;
    /// Font name from assets/fonts/fonts.json ("" = the default font).
    std::string font;
    /// Em size in canvas units.
    float fontSize = 48.0f;
    /// Placement in the rectangle.
    TextAlignment alignment = TextAlignment::Center;
    /// Break lines at the rectangle's width.
    bool wrap = true;
    /// Interpret markup.
    bool richText = true;
    /// Multiplier of the font's line height.
    float lineSpacing = 1.0f;
    /// Shrink the text until it fits the rectangle.
    bool autoSize = false;
    /// Smallest size autoSize may choose.
    float fontSizeMin = 18.0f;
    /// Atlas for inline sprites ("" = ui/atlas).
    std::string spriteAtlas;

    /// Replaces the text.
    void SetText(std::string value) { text = std::move(value); }
    /// The font in use (nullptr when the configured fonts are missing; that is logged).
    std::shared_ptr<Font> GetFont() const;
    /// Replaces the font chain used (takes precedence over the `font` name).
    void SetFont(std::shared_ptr<Font> f) { _fontOverride = std::move(f); }
    /// The layout of the current text in the current rectangle (cached until something changes).
    const TextLayout& GetLayout();
    /// Size the text takes without a width limit (for fitting boxes to text).
    glm::vec2 PreferredSize();
    /// The identifier of the link drawn at the screen point ("" when none); `camera` is the canvas's event camera.
    std::string LinkAt(glm::vec2 screen, const Camera* camera = nullptr);

    /// Emits this element's quads.
    void PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
    const TextLayout& Layout(glm::vec2 box, float pixelsPerUnit);
    struct Inputs {
        const Font* font = nullptr;
        unsigned fontVersion = 0;
        float fontSize = 0, ppu = 0, lineSpacing = 0, fontSizeMin = 0;
        glm::vec2 box{-1.0f};
        glm::vec4 color{-1.0f};
        TextAlignment alignment = TextAlignment::TopLeft;
        bool wrap = false, richText = false, autoSize = false;
        std::string text, spriteAtlas;
        bool operator==(const Inputs&) const = default;
    };
    std::shared_ptr<Font> _fontOverride;
    TextLayout _layout;
    Inputs _inputs;
};

}  // namespace Engine
