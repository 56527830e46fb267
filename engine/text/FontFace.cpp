/*
 * Wraps one FreeType face and supplies its metrics, advances, kerning and RGBA glyph images.
 * Everything measured or drawn first goes through Select, which sets the size on the face and
 * returns the factor that scales its results to the requested pixels. That factor is 1 for outline
 * fonts and may differ for fonts with fixed bitmap sizes. The size and the loaded glyph are state
 * of the shared FT_Face, so a later load replaces the glyph that an earlier one left there.
 */
#include "engine/text/FontFace.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine {
namespace {
std::atomic<int> g_nextId{1};
}

std::shared_ptr<FontFace> FontFace::Open(std::shared_ptr<FT_LibraryRec_> library, const std::filesystem::path& file,
                                         int index, std::string& error) {
    FT_Face face = nullptr;
    if (FT_Error e = FT_New_Face(library.get(), file.c_str(), index, &face); e != 0) {
        error = "cannot open font " + file.string() + " (face " + std::to_string(index) + "): FreeType error " +
                std::to_string(e);
        return nullptr;
    }
    std::shared_ptr<FontFace> f(new FontFace());
    // Holding the library keeps it alive until the destructor has released the face, which must go
    // first.
    f->_library = std::move(library);
    f->_face = face;
    f->_file = file;
    f->_index = index;
    // The atomic counter gives each opened face a distinct id, even when faces are opened on
    // several threads.
    f->_id = g_nextId++;
    f->_name = std::string(face->family_name ? face->family_name : "?") + " " + (face->style_name ? face->style_name : "");
    // Set only for colour fonts made purely of bitmaps. Outline fonts with colour tables take the
    // plain coverage path.
    f->_color = FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face);
    f->_kerning = FT_HAS_KERNING(face);
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return f;
}

FontFace::~FontFace() {
    if (_face) FT_Done_Face(_face);
}

uint32_t FontFace::GlyphIndex(char32_t codepoint) const { return FT_Get_Char_Index(_face, codepoint); }

float FontFace::Select(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    // Advance, Metrics, Kerning and Render all call this, so repeated requests for one size skip
    // the FreeType call.
    if (_selected == pixelSize) return _scale;
    _selected = pixelSize;
    if (FT_IS_SCALABLE(_face)) {
        FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize));
        _scale = 1.0f;
    } else {
        // Bitmap strikes: take the nearest strike at or above the size (downscaling looks best), then scale.
        int best = 0;
        for (int i = 0; i < _face->num_fixed_sizes; ++i) {
            // FreeType stores these sizes in 1/64 pixel, so the shift gives whole pixels.
            const int ppem = static_cast<int>(_face->available_sizes[i].y_ppem >> 6);
            const int bestPpem = static_cast<int>(_face->available_sizes[best].y_ppem >> 6);
            // For strikes of 20, 40 and 109 and a request of 32, 40 replaces 20 because it is
            // large enough, and 109 loses because it is larger than needed. The scale is then 32 /
            // 40 = 0.8. If no strike is large enough, the largest wins.
            const bool better = (ppem >= pixelSize && (bestPpem < pixelSize || ppem < bestPpem)) ||
                                (bestPpem < pixelSize && ppem > bestPpem);
            if (better) best = i;
        }
        FT_Select_Size(_face, best);
        const float ppem = static_cast<float>(_face->available_sizes[best].y_ppem) / 64.0f;
        _scale = ppem > 0 ? static_cast<float>(pixelSize) / ppem : 1.0f;
    }
    return _scale;
}

FaceMetrics FontFace::Metrics(int pixelSize) {
    const float s = Select(pixelSize);
    const FT_Size_Metrics& m = _face->size->metrics;
    FaceMetrics out;
    out.ascender = static_cast<float>(m.ascender) / 64.0f * s;
    out.descender = static_cast<float>(m.descender) / 64.0f * s;
    out.lineHeight = static_cast<float>(m.height) / 64.0f * s;
    return out;
}

float FontFace::Advance(uint32_t glyph, int pixelSize) {
    // The size fills the low 16 bits and the glyph the bits above, so two pairs cannot share a
    // key. The lower clamp matches the one in Select.
    const uint64_t key = (static_cast<uint64_t>(glyph) << 16) | static_cast<uint64_t>(std::clamp(pixelSize, 1, 0xFFFF));
    if (auto it = _advances.find(key); it != _advances.end()) return it->second;
    const float s = Select(pixelSize);
    // The same load flags as Render, so measured and drawn advances agree.
    float advance = 0.0f;
    if (FT_Load_Glyph(_face, glyph, _color ? FT_LOAD_COLOR : FT_LOAD_TARGET_LIGHT) == 0)
        advance = static_cast<float>(_face->glyph->advance.x) / 64.0f * s;
    // A failed load is stored as 0 as well, so it is not tried again.
    _advances[key] = advance;
    return advance;
}

float FontFace::Kerning(uint32_t left, uint32_t right, int pixelSize) {
    // Glyph 0 stands for a missing character and has no kerning pair.
    if (!_kerning || !left || !right) return 0.0f;
    const float s = Select(pixelSize);
    FT_Vector k{0, 0};
    if (FT_Get_Kerning(_face, left, right, FT_KERNING_DEFAULT, &k) != 0) return 0.0f;
    return static_cast<float>(k.x) / 64.0f * s;
}

// Fills the output with straight-alpha RGBA, top row first. A false result comes before any write,
// so the caller's bitmap is then unchanged.
bool FontFace::Render(uint32_t glyph, int pixelSize, GlyphBitmap& out) {
    const float s = Select(pixelSize);
    const FT_Int32 flags = _color ? FT_LOAD_COLOR : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(_face, glyph, flags) != 0) return false;
    FT_GlyphSlot slot = _face->glyph;
    // Glyphs from bitmap strikes are already pixels and need no rasterising.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = slot->bitmap;
    const int sw = static_cast<int>(bm.width), sh = static_cast<int>(bm.rows);
    out.advance = static_cast<float>(slot->advance.x) / 64.0f * s;
    out.color = bm.pixel_mode == FT_PIXEL_MODE_BGRA;
    // Source texel (x, y) as straight-alpha RGBA.
    auto texel = [&](int x, int y, float rgba[4]) {
        // Rows are stepped by pitch because they may be padded beyond their visible width.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        if (bm.pixel_mode == FT_PIXEL_MODE_BGRA) {
            const unsigned char* p = row + x * 4;
            const float a = p[3] / 255.0f;
            // FreeType's colour bitmaps are premultiplied.
            rgba[0] = a > 0 ? p[2] / 255.0f / a : 0.0f;
            rgba[1] = a > 0 ? p[1] / 255.0f / a : 0.0f;
            rgba[2] = a > 0 ? p[0] / 255.0f / a : 0.0f;
            rgba[3] = a;
        } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            // Eight pixels share a byte, leftmost in the highest bit: x = 10 reads bit 5 of byte
            // 1.
            const bool on = (row[x >> 3] >> (7 - (x & 7))) & 1;
            rgba[0] = rgba[1] = rgba[2] = 1.0f;
            rgba[3] = on ? 1.0f : 0.0f;
        } else {
            rgba[0] = rgba[1] = rgba[2] = 1.0f;
            rgba[3] = row[x] / 255.0f;
        }
    };
    if (s == 1.0f) {
        out.width = sw;
        out.height = sh;
        out.left = slot->bitmap_left;
        out.top = slot->bitmap_top;
        out.rgba.assign(static_cast<size_t>(sw) * sh * 4, 0);
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) {
                float c[4];
                texel(x, y, c);
                uint8_t* d = &out.rgba[(static_cast<size_t>(y) * sw + x) * 4];
                for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(std::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        return true;
    }
    // A fixed strike scaled to the requested size: average the source texels each target texel covers,
    // weighting colour by alpha so transparent edges do not darken.
    const int dw = std::max(1, static_cast<int>(std::lround(sw * s)));
    const int dh = std::max(1, static_cast<int>(std::lround(sh * s)));
    out.width = dw;
    out.height = dh;
    out.left = static_cast<int>(std::lround(slot->bitmap_left * s));
    out.top = static_cast<int>(std::lround(slot->bitmap_top * s));
    out.rgba.assign(static_cast<size_t>(dw) * dh * 4, 0);
    const float fx = static_cast<float>(sw) / dw, fy = static_cast<float>(sh) / dh;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            // Shrinking 40 texels to 32 gives a step of 1.25, so target 3 covers source texels 3
            // and 4. The minimum of x0 + 1 makes each range cover at least one texel when
            // enlarging.
            const int x0 = static_cast<int>(x * fx), x1 = std::max(x0 + 1, std::min(sw, static_cast<int>((x + 1) * fx)));
            const int y0 = static_cast<int>(y * fy), y1 = std::max(y0 + 1, std::min(sh, static_cast<int>((y + 1) * fy)));
            float sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = y0; sy < y1 && sy < sh; ++sy)
                for (int sx = x0; sx < x1 && sx < sw; ++sx) {
                    float c[4];
                    texel(sx, sy, c);
                    for (int i = 0; i < 3; ++i) sum[i] += c[i] * c[3];
                    sum[3] += c[3];
                    ++n;
                }
            uint8_t* d = &out.rgba[(static_cast<size_t>(y) * dw + x) * 4];
            // Blank areas and empty glyphs stay transparent black, which also avoids dividing by
            // zero.
            if (n == 0 || sum[3] <= 0.0f) continue;
            // Colour is divided by summed alpha, and alpha by the texel count. One opaque red and
            // one clear texel give full red at alpha 128.
            for (int i = 0; i < 3; ++i) d[i] = static_cast<uint8_t>(std::clamp(sum[i] / sum[3], 0.0f, 1.0f) * 255.0f + 0.5f);
            d[3] = static_cast<uint8_t>(std::clamp(sum[3] / n, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    return true;
}

}  // namespace Engine
