#include "common/storage/StorageJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/JsonReader.h"
#include "engine/data/LoadError.h"

namespace Corvane::Common {
namespace {
constexpr char HexDigits[] = "0123456789abcdef";

void AppendUnit(std::string& out, uint32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += HexDigits[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at text[i]; returns the code point and advances i. A malformed sequence yields
// U+FFFD for its first byte only, so the scan resynchronises on the next one.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead >= 0xF0 && lead <= 0xF4   ? 4
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                                                      : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return cp;
}

// The two-character escapes JSON has; nullptr for every other character.
const char* ShortEscape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            return nullptr;
    }
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (const char* escape = ShortEscape(c)) {
            out += escape;
            ++i;
            continue;
        }
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u <= 126) {
            out += c;
            ++i;
        } else if (u < 0x80) {
            AppendUnit(out, u);
            ++i;
        } else {
            const uint32_t cp = NextCodePoint(text, i);
            if (cp < 0x10000) {
                AppendUnit(out, cp);
            } else {
                AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
                AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
        }
    }
    out += '"';
}

template <class Number>
void AppendNumber(std::string& out, Number n) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(n)) {
            out += "null";
            return;
        }
    }
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, result.ptr);
}

void Append(std::string& out, const StoredValue& value);

void AppendList(std::string& out, const auto& items, auto&& appendItem) {
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ',';
        first = false;
        appendItem(item);
    }
    out += ']';
}

void Append(std::string& out, const StoredValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, StoredRecord>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_arithmetic_v<T>) {
                AppendNumber(out, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                AppendString(out, v);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<StringList>>) {
                if (!v)
                    out += "null";
                else
                    AppendList(out, *v, [&out](const std::string& s) { AppendString(out, s); });
            } else if constexpr (std::is_same_v<T, std::shared_ptr<ValueList>>) {
                if (!v)
                    out += "null";
                else
                    AppendList(out, *v, [&out](const StoredValue& item) { Append(out, item); });
            } else {
                static_assert(std::is_same_v<T, std::shared_ptr<ValueMap>>);
                if (!v) {
                    out += "null";
                    return;
                }
                out += '{';
                bool first = true;
                for (const auto& [key, member] : *v) {
                    if (!first) out += ',';
                    first = false;
                    AppendString(out, key);
                    out += ':';
                    Append(out, member);
                }
                out += '}';
            }
        },
        value.data);
}

StoredValue FromJson(const nlohmann::json& j) {
    using Type = nlohmann::json::value_t;
    switch (j.type()) {
        case Type::boolean:
            return {j.get<bool>()};
        case Type::number_integer:
            return {j.get<int64_t>()};
        case Type::number_unsigned: {
            const auto u = j.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return {static_cast<int64_t>(u)};
            return {static_cast<double>(u)};
        }
        case Type::number_float:
            return {j.get<double>()};
        case Type::string:
            return {j.get<std::string>()};
        case Type::array: {
            auto list = std::make_shared<ValueList>();
            list->reserve(j.size());
            for (const auto& item : j) list->push_back(FromJson(item));
            return {std::move(list)};
        }
        case Type::object: {
            auto map = std::make_shared<ValueMap>();
            map->reserve(j.size());
            for (const auto& [key, member] : j.items()) map->emplace_back(key, FromJson(member));
            return {std::move(map)};
        }
        default:
            return {};
    }
}
}  // namespace

std::string WriteJson(const StoredValue& value) {
    std::string out;
    Append(out, value);
    return out;
}

std::optional<StoredValue> ReadJson(std::string_view text) {
    try {
        return FromJson(Engine::ParseJson<nlohmann::json>(text, "save"));
    } catch (const Engine::LoadError&) {
        return std::nullopt;
    }
}

}  // namespace Corvane::Common
