/*
 * Converts between UTF-8 bytes and code points and maps letters to upper case. Decode steps
 * through the bytes by the length SequenceLength reports and puts U+FFFD where no valid character
 * stands; Encode is the way back, one Append per code point. The string form of ToUpper chains
 * Decode, the one-character ToUpper and Append, so malformed bytes in its input come out as an
 * encoded U+FFFD.
 */
#include "engine/text/Utf8.h"

namespace Engine::Utf8 {

size_t SequenceLength(std::string_view text, size_t index) {
    const unsigned char c = static_cast<unsigned char>(text[index]);
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. Stray
    // continuation bytes and impossible leads fall through to 1, which keeps Decode moving
    // forward.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text counts as one byte; the loop below would otherwise
    // read past the end.
    if (index + n > text.size()) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[index + i]) & 0xC0) != 0x80) return 1;
    return n;
}

size_t PreviousBoundary(std::string_view text, size_t index) {
    if (index == 0) return 0;
    // Backs over continuation bytes, but at most four bytes in total, the longest sequence there
    // is.
    size_t i = index - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 && index - i < 4) --i;
    return i;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = SequenceLength(text, i);
        char32_t cp;
        if (n == 1) {
            cp = c < 0x80 ? c : 0xFFFD;
        } else {
            // The mask keeps the lead byte's payload bits, 0x1F for two bytes and 0x07 for four.
            // C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
            cp = c & (0x7F >> n);
            for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            // Overlong forms and surrogates are not characters.
            const char32_t minimum = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
            if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) Append(out, c);
    return out;
}

}  // namespace Engine::Utf8

namespace Engine::Utf8 {

char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0xE0) return c == 0xB5 ? 0x39C : c;  // micro sign: Greek capital mu
    if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;  // Latin-1 letters, not the division sign
    if (c == 0xFF) return 0x178;
    if (c <= 0x17F) {
        // Latin Extended-A pairs capital/small on even/odd code points, shifted by one in two runs.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
        // Dotless i is odd, so the pair rule below would give 0x130, the dotted capital.
        if (c == 0x131) return U'I';
        // The pair rule would turn 0x149 into 0x148 and 0x17F into 0x17E, which are unrelated
        // letters.
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c & 1) ? c - 1 : c;
    }
    // Final sigma (0x3C2) is left out because 0x3A2 is not an assigned character.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;  // Greek small letters
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                 // Cyrillic а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;                 // Cyrillic ѐ..џ
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x4FF))
        return (c & 1) ? c - 1 : c;
    // Capitals are odd in this run, the reverse of the one above: 0x4C2 becomes 0x4C1.
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : c - 1;
    return c;
}

std::string ToUpper(std::string_view text, bool keepMarkup) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    for (char32_t c : Decode(text)) {
        // A '<' that is never closed leaves the rest of the text as written.
        if (keepMarkup && c == U'<') inTag = true;
        Append(out, inTag ? c : ToUpper(c));
        if (keepMarkup && c == U'>') inTag = false;
    }
    return out;
}

}  // namespace Engine::Utf8
