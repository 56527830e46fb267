// A font as labels use it: its own faces in order plus swappable fallback faces, so one label can mix scripts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontFace.h"

namespace Engine {

/// An ordered chain of faces. A code point is drawn with the first face that has it.
class Font {
public:
    /// Where a code point is drawn from.
    struct Resolved {
        FontFace* face = nullptr;  ///< nullptr when no face has it
        uint32_t glyph = 0;        ///< glyph index in `face`
    };

    /// A font named `name` made of `faces` (the first is the primary: its metrics set line spacing).
    Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces);

    /// Name from the font configuration ("Bold", "Regular").
    const std::string& Name() const { return _name; }
    /// The primary face.
    FontFace& Primary() const { return *_faces.front(); }
    /// The font's own faces, primary first.
    const std::vector<std::shared_ptr<FontFace>>& Faces() const { return _faces; }
    /// Extra faces tried after the font's own (the interface language's script).
    const std::vector<std::shared_ptr<FontFace>>& Fallbacks() const { return _fallbacks; }
    /// Replaces the extra faces.
    void SetFallbacks(std::vector<std::shared_ptr<FontFace>> faces);
    /// Appends one extra face.
    void AddFallback(std::shared_ptr<FontFace> face);
    /// The face and glyph for a code point: own faces first, then fallbacks.
    Resolved Resolve(char32_t codepoint) const;
    /// Changes whenever the chain changes (labels relayout when it moves).
    unsigned Version() const { return _version; }

private:
    std::string _name;
    std::vector<std::shared_ptr<FontFace>> _faces;
    std::vector<std::shared_ptr<FontFace>> _fallbacks;
    unsigned _version = 0;
};

}  // namespace Engine
