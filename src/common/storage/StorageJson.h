// The save document's JSON dialect: compact, pure-ASCII output, and the reader's number rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/storage/StoredValue.h"

namespace Corvane::Common {

/// Writes `value` without whitespace. Strings escape quote, backslash, \b \f \n \r \t and every other
/// character outside 32..126 as \u with four lowercase hex digits (UTF-16 units; invalid UTF-8 becomes
/// \ufffd). Floats use their shortest round-trip form (whole numbers without a decimal point); NaN and
/// infinities, which JSON cannot hold, are written as null. Records must be boxed first; a record met here is
/// written as null.
std::string WriteJson(const StoredValue& value);

/// Parses RFC 8259 text. An integer literal that fits is a 64-bit integer; any other number (decimal point,
/// exponent, out of range) a double. Returns nothing when the text is not valid JSON, holds a number no
/// double can hold, or nests deeper than Engine::kMaxJsonDepth.
std::optional<StoredValue> ReadJson(std::string_view text);

}  // namespace Corvane::Common
