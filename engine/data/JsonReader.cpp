/*
 * Turns JSON text into a document in two passes: a loop that measures nesting without recursion,
 * then the library parse, which runs only when the depth is within bounds. Both passes report
 * trouble as LoadError, with library exceptions translated on the way out.
 */
#include "engine/data/JsonReader.h"

#include <exception>
#include <new>

#include "engine/data/LoadError.h"

namespace Engine {

int JsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character cannot end the string
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The limit is tested only on a new maximum. With limit 2, "[[[" returns 3 at its
            // third bracket, while "[{}]" returns 2.
            if (++depth > deepest && (deepest = depth) > limit) return limit + 1;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

void RethrowAsLoadError(const std::string& source) {
    try {
        // A bare throw raises the current exception again so the handlers can sort it by type.
        // LoadError must come before std::exception, its base, or it would be wrapped twice.
        throw;
    } catch (const LoadError&) {
        throw;
    } catch (const nlohmann::json::exception& e) {
        throw LoadError(source, "", std::string("bad JSON value: ") + e.what());
    } catch (const std::bad_alloc&) {
        throw LoadError(source, "", "too large to read");
    } catch (const std::exception& e) {
        throw LoadError(source, "", e.what());
    }
}

template <class J>
J ParseJson(std::string_view text, const std::string& source) {
    if (JsonNestingDepth(text) > kMaxJsonDepth)
        throw LoadError(source, "", "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    try {
        return J::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(source, "", std::string("malformed JSON: ") + e.what());
    } catch (...) {
        RethrowAsLoadError(source);
    }
}

// The template body is visible only here, so another document type needs its own instantiation
// line.
template Json ParseJson<Json>(std::string_view, const std::string&);
template nlohmann::json ParseJson<nlohmann::json>(std::string_view, const std::string&);

}  // namespace Engine
