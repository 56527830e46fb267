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

}  // namespace Engine::Utf8
