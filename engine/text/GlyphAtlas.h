// Rasterised glyphs packed into shared RGBA texture pages, keyed by face, glyph and pixel size.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace Engine {

/// Where a glyph lives in the atlas and how it sits on the baseline (pixels).
struct GlyphInfo {
    std::shared_ptr<Texture2D> texture;  ///< page holding it (null for glyphs without pixels, like spaces)
    glm::vec2 uvMin{0.0f};               ///< bottom-left texture coordinate
    glm::vec2 uvMax{0.0f};               ///< top-right texture coordinate
    glm::ivec2 size{0};                  ///< bitmap size
    glm::ivec2 bearing{0};               ///< pen to the bitmap's left edge (x) and baseline to its top (y)
    float advance = 0.0f;                ///< pen movement
    bool color = false;                  ///< colour bitmap: not tinted by the text colour
};

/// The glyph cache. Pages are 1024x1024; a page fills before the next one opens.
class GlyphAtlas {
public:
    /// Side of a page in texels.
    static constexpr int kPageSize = 1024;
    /// The process-wide atlas.
    static GlyphAtlas& Shared();

    /// The glyph, rasterised on first use.
    const GlyphInfo& Get(FontFace& face, uint32_t glyph, int pixelSize);
    /// Pages made so far.
    const std::vector<std::shared_ptr<Texture2D>>& Pages() const { return _pages; }
    /// Glyphs cached.
    size_t GlyphCount() const { return _glyphs.size(); }
    /// Drops every glyph and page.
    void Clear();

private:
    struct Shelf {
        int y, height, x;
    };
    bool Place(int w, int h, int& page, int& x, int& y);
    std::unordered_map<uint64_t, GlyphInfo> _glyphs;
    std::vector<std::shared_ptr<Texture2D>> _pages;
    std::vector<std::vector<Shelf>> _shelves;
    std::vector<int> _used;  ///< height taken by shelves, per page
};

}  // namespace Engine
