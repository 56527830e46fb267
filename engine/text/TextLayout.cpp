/*
 * Places parsed text in a box as textured quads. Measure resolves characters to faces, glyphs and
 * advances, then breaks them into lines; LayoutText calls it, again at smaller sizes when
 * auto-sizing, and then walks the lines to emit quads and link boxes. Measuring works in pixels
 * with y pointing up, and results are divided by the pixels-per-unit factor on output. Items hold
 * pointers into the parsed text, which has to outlive the measurement.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

// Scripts written without spaces: a line may break before or after any of their characters.
bool BreaksAnywhere(char32_t c) {
    // The ranges cover ideographs, kana, full-width forms and emoji. Hangul syllables (from
    // U+AC00) lie outside them, so Korean text breaks at its spaces.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF) || (c >= 0x1F000 && c <= 0x1FAFF);
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

struct Item {
    const RichChar* ch;
    FontFace* face = nullptr;
    uint32_t glyph = 0;
    float advance = 0.0f;  // pixels
    bool newline = false;
    bool space = false;
    bool breakAround = false;
    InlineSprite sprite;
};

struct Line {
    size_t begin, end;  // items [begin, end)
    float width;        // pixels, trailing spaces excluded
};

struct Measured {
    std::vector<Item> items;
    std::vector<Line> lines;
    FaceMetrics metrics;
    float maxWidth = 0.0f;
    int pixelSize = 0;
};

// Problems are recorded when report is given, each missing character or sprite name once; a null
// report measures silently.
Measured Measure(const ParsedText& text, const TextStyle& style, float boxWidthPx, float sizeUnits,
                 const SpriteResolver& sprites, TextLayout* report) {
    Measured m;
    // Rounding gives a whole pixel size of at least 1: 18 units at 2 pixels per unit make 36
    // pixels.
    const int px = std::max(1, static_cast<int>(std::lround(sizeUnits * style.pixelsPerUnit)));
    m.pixelSize = px;
    FontFace& primary = style.font->Primary();
    m.metrics = primary.Metrics(px);
    m.items.reserve(text.chars.size());
    FontFace* prevFace = nullptr;
    uint32_t prevGlyph = 0;
    for (const RichChar& c : text.chars) {
        Item it;
        it.ch = &c;
        if (c.code == '\n') {
            it.newline = true;
            // Forgetting the previous face stops kerning from reaching across a break; the sprite
            // branch does the same.
            prevFace = nullptr;
        } else if (c.sprite >= 0) {
            const std::string& name = text.sprites[static_cast<size_t>(c.sprite)];
            it.sprite = sprites ? sprites(name) : InlineSprite{};
            if (!it.sprite.found && report &&
                std::find(report->missingSprites.begin(), report->missingSprites.end(), name) == report->missingSprites.end())
                report->missingSprites.push_back(name);
            const float h = m.metrics.ascender - m.metrics.descender;
            // The sprite is as tall as ascender to descender, and the floor of 0.1 keeps a zero
            // aspect from collapsing its width. The extra 8% of the size is spacing: 4 pixels at
            // size 50, of which LayoutText puts 2 in front.
            it.advance = h * std::max(it.sprite.aspect, 0.1f) + px * 0.08f;
            it.breakAround = false;
            prevFace = nullptr;
        } else {
            Font::Resolved r = style.font->Resolve(c.code);
            if (!r.face) {
                // Nothing can draw it: the primary face's "missing" box keeps the fault visible.
                if (report && std::find(report->missing.begin(), report->missing.end(), c.code) == report->missing.end())
                    report->missing.push_back(c.code);
                r.face = &primary;
                r.glyph = 0;
            }
            it.face = r.face;
            it.glyph = r.glyph;
            it.advance = r.face->Advance(r.glyph, px);
            // Glyph indices have meaning within one face, so a pair is kerned only when both come
            // from the same one. The adjustment goes into the previous item's advance, which moves
            // the current glyph and is counted in the line width.
            if (prevFace == r.face) {
                const float k = r.face->Kerning(prevGlyph, r.glyph, px);
                if (!m.items.empty()) m.items.back().advance += k;
            }
            it.space = IsSpace(c.code);
            it.breakAround = BreaksAnywhere(c.code);
            prevFace = r.face;
            prevGlyph = r.glyph;
        }
        m.items.push_back(std::move(it));
    }

    // Greedy line breaking at spaces and around characters of scripts without spaces.
    const bool wrap = style.wrap && boxWidthPx > 0.0f;
    size_t lineStart = 0;
    size_t lastBreak = 0;  // 0 = none yet on this line (a line never breaks before its first item)
    float x = 0.0f;
    auto widthOf = [&](size_t b, size_t e) {
        while (e > b && m.items[e - 1].space) --e;
        float w = 0.0f;
        for (size_t i = b; i < e; ++i) w += m.items[i].advance;
        return w;
    };
    // Closes the line at end and starts the next one at next. The two differ for a line feed,
    // which belongs to neither line.
    auto endLine = [&](size_t end, size_t next) {
        const float w = widthOf(lineStart, end);
        m.lines.push_back({lineStart, end, w});
        m.maxWidth = std::max(m.maxWidth, w);
        lineStart = next;
        lastBreak = 0;
    };
    for (size_t i = 0; i < m.items.size(); ++i) {
        const Item& it = m.items[i];
        if (it.newline) {
            endLine(i, i + 1);
            x = 0.0f;
            continue;
        }
        if (it.breakAround && i > lineStart) lastBreak = i;
        // Spaces never trigger a wrap, so they may hang past the edge; widthOf leaves them out of
        // the width. The 0.01 absorbs rounding errors in the sum.
        if (wrap && !it.space && i > lineStart && x + it.advance > boxWidthPx + 0.01f) {
            if (lastBreak > lineStart) {
                // Items after the break move to the new line, and x is rebuilt from them. For "aa
                // bb" with advances of 10 and a box of 45, the last b would reach 50: the line
                // ends after the space with width 20, and x restarts at 10 for the first b.
                const size_t b = lastBreak;
                endLine(b, b);
                x = 0.0f;
                for (size_t k = b; k < i; ++k) x += m.items[k].advance;
            } else {
                // With no break opportunity on this line, a long word is split in front of the
                // item that does not fit.
                endLine(i, i);
                x = 0.0f;
            }
            // endLine has reset lastBreak, so the opportunity in front of this item is noted again
            // for the new line.
            if (it.breakAround && i > lineStart) lastBreak = i;
        }
        x += it.advance;
        if (it.space || it.breakAround) lastBreak = i + 1;
    }
    // Runs even for empty text, so there is at least one line, and a trailing line feed adds an
    // empty last line.
    endLine(m.items.size(), m.items.size());
    return m;
}

}  // namespace

TextLayout LayoutText(const ParsedText& text, const TextStyle& style, glm::vec2 box, const SpriteResolver& sprites) {
    TextLayout out;
    out.links = text.links;
    if (!style.font || style.fontSize <= 0.0f) return out;
    const float ppu = std::max(style.pixelsPerUnit, 1e-3f);
    const glm::vec2 boxPx = box * ppu;

    float size = style.fontSize;
    Measured m = Measure(text, style, boxPx.x, size, sprites, &out);
    auto blockHeight = [&](const Measured& mm) {
        const float lineH = mm.metrics.lineHeight * style.lineSpacing;
        // Line spacing applies between baselines, not around the block: 3 lines at 24 pixels with
        // ascender 19 and descender -5 give 2 * 24 + 24 = 72.
        return (static_cast<float>(mm.lines.size()) - 1.0f) * lineH + (mm.metrics.ascender - mm.metrics.descender);
    };
    if (style.autoSize && box.y > 0.0f) {
        // The step is 5% of the requested size but at least 1 unit: size 40 shrinks by 2 at a
        // time. The loop stops before a step would go under minFontSize, even if the text still
        // overflows. Each step measures everything again, without a report since the first pass
        // made it.
        const float step = std::max(1.0f, style.fontSize * 0.05f);
        while (size - step >= style.minFontSize &&
               (blockHeight(m) > boxPx.y + 0.5f || (box.x > 0.0f && m.maxWidth > boxPx.x + 0.5f))) {
            size -= step;
            m = Measure(text, style, boxPx.x, size, sprites, nullptr);
        }
    }
    out.fontSize = size;
    out.lineCount = static_cast<int>(m.lines.size());

    const float lineH = m.metrics.lineHeight * style.lineSpacing;
    const float blockH = blockHeight(m);
    // The alignment's numeric value must run row by row, three to a row: value 5 gives column 2
    // and row 1, the right side of the middle.
    const int col = static_cast<int>(style.alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(style.alignment) / 3;  // 0 top, 1 middle, 2 bottom
    // The box's bottom edge is y = 0. A 72 pixel block centred in 100 pixels has its top at (100 +
    // 72) / 2 = 86, and with ascender 19 its first baseline lies at 67.
    const float blockTop = row == 0 ? boxPx.y : row == 1 ? (boxPx.y + blockH) * 0.5f : blockH;
    out.size = glm::vec2(m.maxWidth, blockH) / ppu;

    for (size_t l = 0; l < m.lines.size(); ++l) {
        const Line& line = m.lines[l];
        const float baseline = std::round(blockTop - m.metrics.ascender - static_cast<float>(l) * lineH);
        float pen = col == 0 ? 0.0f : col == 1 ? (boxPx.x - line.width) * 0.5f : boxPx.x - line.width;
        // Line starts and baselines are rounded to whole pixels to keep glyph bitmaps sharp; the
        // advances added afterwards may be fractional.
        pen = std::round(pen);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Item& it = m.items[i];
            const glm::vec4 color = it.ch->color.value_or(style.color);
            // Each linked character, spaces included, adds a box of its own, so a link that wraps
            // needs no special handling.
            if (it.ch->link >= 0)
                out.linkBoxes.push_back({glm::vec2(pen, baseline + m.metrics.descender) / ppu,
                                         glm::vec2(pen + it.advance, baseline + m.metrics.ascender) / ppu, it.ch->link});
            if (it.ch->sprite >= 0) {
                const float h = m.metrics.ascender - m.metrics.descender;
                // This has to match the width formula in Measure, or the quad would no longer fit
                // the advance reserved for it.
                const float w = h * std::max(it.sprite.aspect, 0.1f);
                TextQuad q;
                q.min = glm::vec2(pen + m.pixelSize * 0.04f, baseline + m.metrics.descender * 0.85f) / ppu;
                q.max = q.min + glm::vec2(w, h) / ppu;
                q.uvMin = it.sprite.uvMin;
                q.uvMax = it.sprite.uvMax;
                q.texture = it.sprite.texture;
                // Sprites keep their own colours; only a <color> tag or the text's alpha applies.
                q.color = it.ch->color ? *it.ch->color : glm::vec4(1, 1, 1, style.color.a);
                q.sprite = true;
                out.quads.push_back(std::move(q));
            } else if (it.face) {
                const GlyphInfo& g = GlyphAtlas::Shared().Get(*it.face, it.glyph, m.pixelSize);
                // Index 0 is the missing-glyph box, which is drawn but not counted; spaces count
                // although they produce no quad.
                if (it.glyph != 0) ++out.glyphCount;
                if (g.texture) {
                    TextQuad q;
                    q.min = glm::vec2(pen + g.bearing.x, baseline + g.bearing.y - g.size.y) / ppu;
                    q.max = q.min + glm::vec2(g.size) / ppu;
                    q.uvMin = g.uvMin;
                    q.uvMax = g.uvMax;
                    q.texture = g.texture;
                    q.color = g.color ? glm::vec4(1, 1, 1, color.a) : color;
                    out.quads.push_back(std::move(q));
                }
            }
            pen += it.advance;
        }
    }
    return out;
}

}  // namespace Engine
