/*
 * Converts label markup into a flat list of characters, each carrying its colour, link and sprite
 * index. ParseRichText scans the text once from left to right, copying the text between tags and
 * applying each tag as it is met. Open colours and links sit on two stacks whose tops are stamped
 * on each new character, so closing a tag restores the enclosing value. The small helpers trim and
 * unquote attribute values, and ParseColorValue reads colours for the <color> tag.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// Changes the case byte by byte and keeps the length, so positions found in the lowered copy also
// hold in the original. The cast to unsigned char is needed because tolower is undefined for
// negative values other than EOF.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A value written with or without quotes: name=Coin, name="Coin", name='Coin'.
std::string_view Unquote(std::string_view v) {
    v = Trim(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
}

// The first value of an attribute list: a quoted string, or everything up to the next blank.
std::string_view FirstValue(std::string_view v) {
    // Input such as "Gold Coin" tint=1, quotes included, yields Gold Coin, while Coin tint=1
    // yields Coin. When the closing quote is absent, the rest of the text is taken.
    v = Trim(v);
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) {
        const size_t end = v.find(v.front(), 1);
        return end == std::string_view::npos ? v.substr(1) : v.substr(1, end - 1);
    }
    return v.substr(0, v.find(' '));
}

// Returns -1 for anything but a hexadecimal digit, which lets the caller check all digits before
// it combines them.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<glm::vec4> ParseColorValue(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view h = value.substr(1);
        if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return std::nullopt;
        for (char c : h)
            if (Hex(c) < 0) return std::nullopt;
        const bool shortForm = h.size() <= 4;
        const size_t n = shortForm ? h.size() : h.size() / 2;
        // Starting from 1 leaves alpha opaque when the value has no alpha digits.
        glm::vec4 out(1.0f);
        for (size_t i = 0; i < n; ++i) {
            // Multiplying by 17 repeats a digit, so f becomes 15 * 17 = 255, the same as ff.
            // "#f80" thus gives 255, 136, 0, equal to "#ff8800".
            const int v = shortForm ? Hex(h[i]) * 17 : Hex(h[2 * i]) * 16 + Hex(h[2 * i + 1]);
            out[static_cast<int>(i)] = static_cast<float>(v) / 255.0f;
        }
        return out;
    }
    struct Named {
        const char* name;
        glm::vec4 color;
    };
    static const Named kNames[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},          {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},           {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},           {"magenta", {1, 0, 1, 1}},
        {"gold", {1, 0.78f, 0.2f, 1}},   {"clear", {0, 0, 0, 0}},
    };
    const std::string lower = Lower(value);
    for (const Named& n : kNames)
        if (lower == n.name) return n.color;
    return std::nullopt;
}

// The returned characters refer to sprites and links by index, and names are copied into the
// result, so nothing in it points back into the input text.
ParsedText ParseRichText(std::string_view text, bool richText) {
    ParsedText out;
    std::vector<glm::vec4> colors;
    std::vector<int> links;
    auto push = [&](char32_t c) {
        RichChar rc;
        rc.code = c;
        if (!colors.empty()) rc.color = colors.back();
        if (!links.empty()) rc.link = links.back();
        out.chars.push_back(rc);
    };
    auto pushText = [&](std::string_view s) {
        // A carriage return is stored as a line feed, which leaves layout with a single break
        // character to look for.
        for (char32_t c : Utf8::Decode(s)) push(c == '\r' ? U'\n' : c);
    };
    size_t i = 0;
    while (i < text.size()) {
        // With markup switched off no tag is ever searched for, and the whole text goes through
        // the literal branch at once.
        const size_t open = richText ? text.find('<', i) : std::string_view::npos;
        if (open == std::string_view::npos) {
            pushText(text.substr(i));
            break;
        }
        pushText(text.substr(i, open - i));
        const size_t close = text.find('>', open + 1);
        // A '<' with no '>' after it cannot start a tag, so the remainder is kept as written: "a <
        // b" comes out unchanged.
        if (close == std::string_view::npos) {
            pushText(text.substr(open));
            break;
        }
        const std::string_view tag = Trim(text.substr(open + 1, close - open - 1));
        const std::string lower = Lower(tag);
        // Branches that reject a tag clear this flag, and the tag's source text is then emitted
        // below with its brackets.
        bool known = true;
        if (lower == "br" || lower == "br/" || lower == "br /") {
            push(U'\n');
        } else if (lower == "/color") {
            // A closing tag with nothing open is dropped without output; the check avoids popping
            // an empty stack.
            if (!colors.empty()) colors.pop_back();
        } else if (lower == "/link") {
            if (!links.empty()) links.pop_back();
        } else if (lower.rfind("link", 0) == 0 && lower.size() > 4 && lower[4] == '=') {
            // <link="id"> or <link=id>: the characters up to </link> carry the identifier.
            const std::string_view id = FirstValue(tag.substr(5));
            if (id.empty()) {
                known = false;
            } else {
                // The index is taken before the append, so it names the new entry. Each opening
                // tag gets an entry of its own, which keeps two links with the same identifier
                // apart. The identifier is cut from tag, not from lower, to preserve its case.
                links.push_back(static_cast<int>(out.links.size()));
                out.links.emplace_back(id);
            }
        } else if (lower.rfind("color", 0) == 0 && lower.size() > 5 && (lower[5] == '=' || lower[5] == ' ')) {
            const size_t eq = tag.find('=');
            std::optional<glm::vec4> c = eq == std::string_view::npos ? std::nullopt : ParseColorValue(tag.substr(eq + 1));
            if (c) colors.push_back(*c);
            else known = false;
        } else if (lower.rfind("sprite", 0) == 0 && lower.size() > 6 && (lower[6] == ' ' || lower[6] == '=')) {
            // <sprite name=Coin>, <sprite name="Coin">, <sprite="Coin"> (the name as the tag's value).
            std::string_view rest = Trim(tag.substr(6));
            std::string_view name;
            // Attributes after the name (tint=1 ...) are not part of it.
            if (!rest.empty() && rest.front() == '=') {
                name = FirstValue(rest.substr(1));
            } else if (Lower(rest).rfind("name", 0) == 0) {
                std::string_view r = Trim(rest.substr(4));
                if (!r.empty() && r.front() == '=') name = FirstValue(r.substr(1));
            }
            if (name.empty()) {
                known = false;
            } else {
                RichChar rc;
                rc.code = 0xFFFC;
                if (!colors.empty()) rc.color = colors.back();
                if (!links.empty()) rc.link = links.back();
                auto it = std::find(out.sprites.begin(), out.sprites.end(), name);
                // For a new name, it equals end(), and the distance is the index the name receives
                // when appended. This must be computed first, because emplace_back may invalidate
                // the iterator. Repeated names share one entry.
                rc.sprite = static_cast<int>(it - out.sprites.begin());
                if (it == out.sprites.end()) out.sprites.emplace_back(name);
                out.chars.push_back(rc);
            }
        } else {
            known = false;
        }
        if (!known) pushText(text.substr(open, close - open + 1));
        i = close + 1;
    }
    return out;
}

}  // namespace Engine
