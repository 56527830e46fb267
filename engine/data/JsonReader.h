// The one reader of JSON text: every asset, settings and save read goes through it, so no file can crash us.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace Engine {

/// Deepest nesting of arrays and objects a JSON text may have; authored files stay far below it, and the
/// bound keeps every recursive walk of a parsed document (readers, dumps, copies) off the stack's end.
inline constexpr int kMaxJsonDepth = 256;

/// How deep arrays and objects nest in `text` (0 for a scalar), counted outside strings; stops counting
/// once `limit` is passed and returns limit + 1. Malformed text is left for the parser to report.
int JsonNestingDepth(std::string_view text, int limit = kMaxJsonDepth);

/// Parses `text`; throws LoadError naming `source` for malformed text, numbers out of range, nesting deeper
/// than kMaxJsonDepth and any other failure of the JSON library. `J` is Json or nlohmann::json.
template <class J = Json>
J ParseJson(std::string_view text, const std::string& source);

/// Inside a catch block: rethrows the exception being handled as a LoadError about `source` (a LoadError
/// passes through unchanged), so every library exception reaches the loaders' callers in one form.
[[noreturn]] void RethrowAsLoadError(const std::string& source);

}  // namespace Engine
