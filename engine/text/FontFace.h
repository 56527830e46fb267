// One typeface file (or one face of a collection) opened with FreeType: code point lookup, metrics at a
// pixel size, and glyph rasterisation including colour bitmap fonts (emoji).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

/// A rasterised glyph: straight-alpha RGBA rows top-down; monochrome glyphs are white with coverage in alpha.
struct GlyphBitmap {
    int width = 0;               ///< pixels
    int height = 0;              ///< pixels
    int left = 0;                ///< pen to the bitmap's left edge, pixels
    int top = 0;                 ///< baseline to the bitmap's top edge, pixels (up is positive)
    float advance = 0.0f;        ///< pen movement, pixels
    bool color = false;          ///< true for colour bitmaps (emoji), which text colour must not tint
    std::vector<uint8_t> rgba;   ///< width * height * 4 bytes
};

/// Vertical metrics of a face at one pixel size.
struct FaceMetrics {
    float ascender = 0.0f;    ///< baseline to the top of tall letters, pixels
    float descender = 0.0f;   ///< baseline to the bottom of descenders, pixels (negative)
    float lineHeight = 0.0f;  ///< baseline-to-baseline distance, pixels
};

/// A FreeType face. Not thread-safe: text is laid out on the main thread.
class FontFace {
public:
    /// Opens face `index` of `file`; nullptr with `error` set when FreeType cannot read it.
    /// The face keeps `library` alive, so faces cached past the font library's end still close safely.
    static std::shared_ptr<FontFace> Open(std::shared_ptr<FT_LibraryRec_> library, const std::filesystem::path& file,
                                          int index, std::string& error);
    /// Releases what it owns.
    ~FontFace();
    /// Not copyable.
    FontFace(const FontFace&) = delete;
    /// Not copyable.
    FontFace& operator=(const FontFace&) = delete;

    /// Process-unique id (glyph cache key).
    int Id() const { return _id; }
    /// The file it came from.
    const std::filesystem::path& File() const { return _file; }
    /// Face index inside the file.
    int Index() const { return _index; }
    /// Family and style, e.g. "Noto Sans CJK JP Bold".
    const std::string& Name() const { return _name; }
    /// True for colour bitmap fonts (their glyphs come in fixed strikes and are scaled).
    bool IsColor() const { return _color; }
    /// Glyph index of a code point, 0 when the face lacks it.
    uint32_t GlyphIndex(char32_t codepoint) const;
    /// True when the face has a glyph for the code point.
    bool HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }
    /// Line metrics at `pixelSize` (the em size in pixels).
    FaceMetrics Metrics(int pixelSize);
    /// Horizontal advance of a glyph at `pixelSize`.
    float Advance(uint32_t glyph, int pixelSize);
    /// Kerning between two glyphs of this face at `pixelSize` (usually negative or 0).
    float Kerning(uint32_t left, uint32_t right, int pixelSize);
    /// Rasterises a glyph; false when FreeType fails (the glyph then draws nothing).
    bool Render(uint32_t glyph, int pixelSize, GlyphBitmap& out);

private:
    FontFace() = default;
    /// Sets the face size; returns the factor from the set size to `pixelSize` (1 for outline fonts).
    float Select(int pixelSize);

    std::shared_ptr<FT_LibraryRec_> _library;  // released only after the destructor has closed the face
    FT_FaceRec_* _face = nullptr;
    std::filesystem::path _file;
    int _index = 0;
    int _id = 0;
    std::string _name;
    bool _color = false;
    bool _kerning = false;
    int _selected = -1;
    float _scale = 1.0f;
    std::unordered_map<uint64_t, float> _advances;
};

}  // namespace Engine
