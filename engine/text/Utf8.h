// UTF-8 to code points and back, tolerant of malformed input (bad bytes become U+FFFD).
#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Decodes `text`; invalid sequences turn into U+FFFD so nothing is silently dropped.
std::u32string Decode(std::string_view text);
/// Encodes one code point.
void Append(std::string& out, char32_t codepoint);
/// Encodes code points.
std::string Encode(std::u32string_view text);
/// Number of bytes of the code point starting at `text[index]` (1 for a stray continuation byte).
size_t SequenceLength(std::string_view text, size_t index);
/// Byte offset of the code point before `index` (0 at the start).
size_t PreviousBoundary(std::string_view text, size_t index);
/// Upper-case form of one code point for the Latin, Greek and Cyrillic letters interface texts use (others
/// are returned unchanged; scripts without case, such as CJK and Hangul, stay as they are).
char32_t ToUpper(char32_t codepoint);
/// `text` upper-cased; with `keepMarkup`, anything between '<' and '>' (rich-text tags such as
/// <sprite name=Coin>) is left as written.
std::string ToUpper(std::string_view text, bool keepMarkup = true);

}  // namespace Engine::Utf8
