/*
 * Rasterises glyphs on demand and packs them into shared texture pages. Get looks a glyph up by a
 * combined key and, on a miss, renders it, asks Place for a free slot, copies the pixels and
 * caches the result. Place fills pages with horizontal shelves; _pages, _shelves and _used run in
 * parallel, one entry per page.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding into neighbours
}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

// The containers are emptied together because shelves and heights are indexed by page. References
// returned by Get dangle afterwards, but copied texture pointers keep their page alive.
void GlyphAtlas::Clear() {
    _glyphs.clear();
    _pages.clear();
    _shelves.clear();
    _used.clear();
}

bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
    if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
    for (size_t p = 0; p < _pages.size(); ++p) {
        // The shelf that wastes the least height; a new shelf when none fits.
        Shelf* best = nullptr;
        for (Shelf& s : _shelves[p])
            if (s.height >= h && s.x + w + kPadding <= kPageSize && (!best || s.height < best->height)) best = &s;
        // A shelf much taller than the glyph is passed over to save space: a glyph 12 high accepts
        // shelves up to 12 + 6 + 2 = 20, so it does not use one of height 22.
        if (best && best->height <= h + h / 2 + 2) {
            page = static_cast<int>(p);
            x = best->x;
            y = best->y;
            best->x += w + kPadding;
            return true;
        }
        if (_used[p] + h + kPadding <= kPageSize) {
            _shelves[p].push_back({_used[p], h + 2, kPadding});
            _used[p] += h + 2 + kPadding;
            Shelf& s = _shelves[p].back();
            page = static_cast<int>(p);
            x = s.x;
            y = s.y;
            s.x += w + kPadding;
            return true;
        }
    }
    auto tex = std::make_shared<Texture2D>(kPageSize, kPageSize,
                                           std::vector<uint8_t>(static_cast<size_t>(kPageSize) * kPageSize * 4, 0));
    tex->mipmaps = false;
    tex->wrap = TextureWrap::Clamp;
    tex->filter = TextureFilter::Bilinear;
    tex->SetName("glyphs#" + std::to_string(_pages.size()));
    _pages.push_back(tex);
    _shelves.emplace_back();
    _used.push_back(kPadding);
    return Place(w, h, page, x, y);
}

const GlyphInfo& GlyphAtlas::Get(FontFace& face, uint32_t glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 0xFFFF);
    // Layout of the key: face id from bit 48, glyph index from bit 16, size in the low 16 bits,
    // which is why the size is clamped to 0xFFFF.
    const uint64_t key = (static_cast<uint64_t>(face.Id()) << 48) | (static_cast<uint64_t>(glyph) << 16) |
                         static_cast<uint64_t>(pixelSize);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    GlyphInfo info;
    GlyphBitmap bm;
    if (face.Render(glyph, pixelSize, bm)) {
        info.advance = bm.advance;
        info.color = bm.color;
        info.size = {bm.width, bm.height};
        info.bearing = {bm.left, bm.top};
        int page = 0, x = 0, y = 0;
        if (bm.width > 0 && bm.height > 0 && Place(bm.width, bm.height, page, x, y)) {
            Texture2D& tex = *_pages[static_cast<size_t>(page)];
            // Pages are stored bottom-up; the bitmap is top-down, so its first row goes to the top of the slot.
            const int top = kPageSize - 1 - y;
            for (int r = 0; r < bm.height; ++r)
                for (int c = 0; c < bm.width; ++c) {
                    const uint8_t* s = &bm.rgba[(static_cast<size_t>(r) * bm.width + c) * 4];
                    tex.SetPixel(x + c, top - r, glm::vec4(s[0], s[1], s[2], s[3]) / 255.0f);
                }
            tex.Apply();
            info.texture = _pages[static_cast<size_t>(page)];
            const float inv = 1.0f / kPageSize;
            // With y = 1 and height 20, top is 1022 and the rows fill 1022 down to 1003, so v runs
            // from 1003/1024 to 1023/1024.
            info.uvMin = {x * inv, (top - bm.height + 1) * inv};
            info.uvMax = {(x + bm.width) * inv, (top + 1) * inv};
        }
    }
    // Failed renders are cached too, with zero advance and no texture, and are not retried. The
    // reference survives later insertions, as unordered_map does not move its elements.
    return _glyphs.emplace(key, std::move(info)).first->second;
}

}  // namespace Engine
