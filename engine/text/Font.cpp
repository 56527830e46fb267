/*
 * Finds a face for each code point; changing the fallbacks raises the version so that users can
 * notice.
 */
#include "engine/text/Font.h"

namespace Engine {

Font::Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces)
    : _name(std::move(name)), _faces(std::move(faces)) {}

void Font::SetFallbacks(std::vector<std::shared_ptr<FontFace>> faces) {
    _fallbacks = std::move(faces);
    ++_version;
}

void Font::AddFallback(std::shared_ptr<FontFace> face) {
    _fallbacks.push_back(std::move(face));
    ++_version;
}

Font::Resolved Font::Resolve(char32_t codepoint) const {
    // Index 0 means the face lacks the character, so the search goes on.
    for (const auto* list : {&_faces, &_fallbacks})
        for (const auto& f : *list)
            if (uint32_t g = f->GlyphIndex(codepoint)) return {f.get(), g};
    return {};
}

}  // namespace Engine
