/*
 * Lays out text and turns the result into mesh quads, keeping one cached layout per label.
 * PopulateMesh, GetLayout and PreferredSize go through Layout, which rebuilds only when a value
 * remembered in _inputs differs. LinkAt searches the same layout for the link under a screen
 * point. The references handed out point at the single _layout member, so the next rebuild
 * replaces what they show.
 */
#include "engine/ui/Label.h"

#include "engine/data/Reflection.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SpriteAtlas.h"

BB_ENUM(Engine::TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

BB_REFLECT(Engine::Label) {
    t.Base<Engine::Graphic>();
    t.Field("text", &Engine::Label::text);
    t.Field("font", &Engine::Label::font);
    t.Field("fontSize", &Engine::Label::fontSize);
    t.Field("alignment", &Engine::Label::alignment);
    t.Field("wrap", &Engine::Label::wrap);
    t.Field("richText", &Engine::Label::richText);
    t.Field("lineSpacing", &Engine::Label::lineSpacing);
    t.Field("autoSize", &Engine::Label::autoSize);
    t.Field("fontSizeMin", &Engine::Label::fontSizeMin);
    t.Field("spriteAtlas", &Engine::Label::spriteAtlas);
}

namespace Engine {

std::shared_ptr<Font> Label::GetFont() const {
    if (_fontOverride) return _fontOverride;
    FontLibrary& lib = FontLibrary::Get();
    return font.empty() ? lib.DefaultFont() : lib.GetFont(font);
}

const TextLayout& Label::Layout(glm::vec2 box, float ppu) {
    // The font's version is part of the comparison, so a font that reports a new version behind
    // the same pointer still causes a rebuild.
    const std::shared_ptr<Font> f = GetFont();
    // Compared field by field: cheap enough to run for every label every frame.
    const bool same = _inputs.font == f.get() && _inputs.fontVersion == (f ? f->Version() : 0u) &&
                      _inputs.fontSize == fontSize && _inputs.ppu == ppu && _inputs.lineSpacing == lineSpacing &&
                      _inputs.fontSizeMin == fontSizeMin && _inputs.box == box && _inputs.color == color &&
                      _inputs.alignment == alignment && _inputs.wrap == wrap && _inputs.richText == richText &&
                      _inputs.autoSize == autoSize && _inputs.text == text && _inputs.spriteAtlas == spriteAtlas;
    if (same) return _layout;
    // The initialiser is positional, so its values must follow the declaration order of Inputs. It
    // is stored before the font check: without a font the empty layout stays cached until a font
    // turns up and changes the pointer.
    _inputs = Inputs{f.get(), f ? f->Version() : 0u, fontSize, ppu, lineSpacing, fontSizeMin, box, color, alignment,
                     wrap, richText, autoSize, text, spriteAtlas};
    _layout = TextLayout{};
    if (!f) return _layout;
    TextStyle style;
    style.font = f.get();
    style.fontSize = fontSize;
    style.pixelsPerUnit = ppu;
    style.color = color;
    style.alignment = alignment;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.autoSize = autoSize;
    style.minFontSize = fontSizeMin;
    std::shared_ptr<SpriteAtlas> atlas = spriteAtlas.empty() ? SpriteAtlas::Default() : SpriteAtlas::Load(spriteAtlas);
    // The callback tells the layout how to draw a sprite named in the text. A 64x32 sprite has an
    // aspect of 2, and one without height falls back to 1. A placeholder still supplies its
    // picture, but found is false.
    _layout = LayoutText(ParseRichText(text, richText), style, box, [&](const std::string& name) {
        const Sprite& s = atlas ? atlas->Resolve(name) : SpriteAtlas::Placeholder();
        InlineSprite out;
        out.texture = s.texture;
        out.uvMin = s.uvMin;
        out.uvMax = s.uvMax;
        out.aspect = s.size.y > 0 ? s.size.x / s.size.y : 1.0f;
        out.found = !s.placeholder;
        return out;
    });
    return _layout;
}

const TextLayout& Label::GetLayout() {
    Canvas* c = GetCanvas();
    // Without a canvas, one pixel per unit is assumed.
    return Layout(GetRectTransform().Size(), c ? c->PixelsPerUnit() : 1.0f);
}

glm::vec2 Label::PreferredSize() {
    Canvas* c = GetCanvas();
    const float ppu = c ? c->PixelsPerUnit() : 1.0f;
    // Takes the size by value, because the next call may overwrite _layout.
    const glm::vec2 size = Layout({0.0f, 0.0f}, ppu).size;
    Layout(GetRectTransform().Size(), ppu);  // keep the drawn layout cached
    return size;
}

std::string Label::LinkAt(glm::vec2 screen, const Camera* camera) {
    RectTransform& rect = GetRectTransform();
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return {};
    // Link boxes are measured from the rectangle's min corner, as are the quads in PopulateMesh.
    const glm::vec2 p = local - rect.GetRect().min;
    const TextLayout& l = GetLayout();
    // Boxes are half open, so a point on an edge shared by two neighbours belongs to one only:
    // from 10 to 50, x = 10 hits and x = 50 does not.
    for (const TextLinkBox& box : l.linkBoxes)
        if (p.x >= box.min.x && p.x < box.max.x && p.y >= box.min.y && p.y < box.max.y && box.link >= 0 &&
            box.link < static_cast<int>(l.links.size()))
            return l.links[static_cast<size_t>(box.link)];
    return {};
}

void Label::PopulateMesh(UIMesh& mesh, const Rect& rect, float pixelsPerUnit) {
    // Shares the cached layout with GetLayout as long as size and density agree; if they differ,
    // alternating calls rebuild it each time.
    const TextLayout& l = Layout(rect.size, pixelsPerUnit);
    // Layout colours include `color`; only the selectable tint is left to apply.
    for (const TextQuad& q : l.quads)
        mesh.AddQuad(q.texture, rect.min + q.min, rect.min + q.max, q.uvMin, q.uvMax, q.color * tint);
}

}  // namespace Engine
