// How each field type is read from and written to JSON. Specialize FieldCodec<T> for a new value type.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/data/LoadContext.h"

namespace Engine {

/// Names of an enum's values; declare with BB_ENUM next to the enum.
template <class E>
struct EnumTraits;

namespace detail {
// The answer for an enum on which BB_ENUM was not used: EnumTraits is only declared, so the
// specialization below drops out without a compile error.
template <class E, class = void>
struct HasEnumTraits : std::false_type {};
// Matches when EnumTraits<E>::Values() is a valid expression. BB_ENUM has to come before the first
// use for that enum, because the result is fixed once instantiated.
template <class E>
struct HasEnumTraits<E, std::void_t<decltype(EnumTraits<E>::Values())>> : std::true_type {};

/// "Menu, Gameplay, GameOver" + values -> pairs.
template <class E>
std::vector<std::pair<E, std::string>> ZipEnum(std::initializer_list<E> values, std::string_view names) {
    // Pairs by position. BB_ENUM passes the same argument list once as values and once as text,
    // which keeps the two in step.
    std::vector<std::pair<E, std::string>> out;
    auto it = values.begin();
    while (!names.empty() && it != values.end()) {
        // For "Menu, Gameplay" the first comma is at 4, so n is "Menu" and the rest is "
        // Gameplay", whose leading blank is trimmed on the next pass. With no comma left, substr
        // takes all the remaining text.
        size_t comma = names.find(',');
        std::string_view n = names.substr(0, comma);
        while (!n.empty() && (n.front() == ' ' || n.front() == '\n')) n.remove_prefix(1);
        while (!n.empty() && (n.back() == ' ' || n.back() == '\n')) n.remove_suffix(1);
        out.emplace_back(*it++, std::string(n));
        // The last name needs its own case: npos + 1 wraps to 0, which would keep the same text
        // instead of ending the loop.
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
    return out;
}

/// "Corvane::GameConfig" -> "GameConfig".
constexpr const char* ShortName(const char* qualified) {
    // A name without any colon is returned whole. The result points into the argument, so it lives
    // only as long as that string.
    const char* last = qualified;
    // Each colon moves the start one past itself, so the second colon of "::" corrects the first:
    // in "Corvane::GameConfig" the start goes to 8, then to 9, the 'G'.
    for (const char* p = qualified; *p; ++p)
        if (*p == ':') last = p + 1;
    return last;
}

std::string JsonKind(const Json& j);
std::string ExpectedNumbers(int count, const Json& got);
glm::vec4 ParseColor(const Json& j, LoadContext& ctx);
}  // namespace detail

/// Fallback codec: class types are reflected records read field by field; enums go by name.
template <class T, class Enable = void>
struct FieldCodec {
    // Of the types that reach this fallback, enums are editable and records are not.
    static constexpr bool kEditable = std::is_enum_v<T>;
    static std::string TypeName();
    static void Read(T& out, const Json& j, LoadContext& ctx);
    static Json Write(const T& v);
};

/// Integers (int, uint32_t...).
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool kEditable = true;
    static std::string TypeName() { return "int"; }
    static void Read(T& out, const Json& j, LoadContext& ctx) {
        // Floats pass this test too; whether one is a whole number is decided below.
        if (!j.is_number()) ctx.Fail("expected an integer, got " + detail::JsonKind(j));
        // Range first: converting a number the type cannot hold is undefined behaviour.
        bool fits = false;
        // A whole number written with a fraction part, such as 3.0, is accepted, while 3.5 differs
        // from its truncation and is refused.
        if (j.is_number_float()) {
            const double d = j.get<double>();
            // The upper bound is exclusive: for uint8_t it is 256, so 255.0 fits and 256.0 does
            // not. Comparing with <= max would go wrong for 64-bit types, whose maximum rounds up
            // to a power of two as a double and would let that power through.
            fits = d == std::trunc(d) && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                   d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            if (fits) out = static_cast<T>(d);
        } else if (j.is_number_unsigned()) {
            // Read as uint64_t so that values above the int64_t maximum survive; in_range compares
            // by value whatever the signedness, so 200 is refused for an int8_t.
            fits = std::in_range<T>(j.get<uint64_t>());
            if (fits) out = static_cast<T>(j.get<uint64_t>());
        } else {
            // Negative integers arrive here: -1 is refused for an unsigned field instead of
            // wrapping to a huge value.
            fits = std::in_range<T>(j.get<int64_t>());
            if (fits) out = static_cast<T>(j.get<int64_t>());
        }
        // A refused number has not been written, so the field still holds its earlier value here.
        if (!fits) ctx.Fail("expected an integer of this field's range, got " + j.dump());
    }
    static Json Write(const T& v) { return v; }
};

/// Floating-point numbers.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr bool kEditable = true;
    static std::string TypeName() { return "float"; }
    static void Read(T& out, const Json& j, LoadContext& ctx) {
        if (!j.is_number()) ctx.Fail("expected a number, got " + detail::JsonKind(j));
        const double d = j.get<double>();
        // Checked before narrowing, since converting a double beyond the target's range is
        // undefined: 1e39 is refused for a float, whose maximum is about 3.4e38.
        if (std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            ctx.Fail("number out of this field's range: " + j.dump());
        out = static_cast<T>(d);
    }
    static Json Write(const T& v) { return v; }
};

template <>
struct FieldCodec<bool> {
    static constexpr bool kEditable = true;
    static std::string TypeName() { return "bool"; }
    static void Read(bool& out, const Json& j, LoadContext& ctx) {
        // Strict on purpose of type: 0, 1 and "true" are refused, not converted.
        if (!j.is_boolean()) ctx.Fail("expected true or false, got " + detail::JsonKind(j));
        out = j.get<bool>();
    }
    static Json Write(bool v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static constexpr bool kEditable = true;
    static std::string TypeName() { return "string"; }
    static void Read(std::string& out, const Json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string, got " + detail::JsonKind(j));
        out = j.get<std::string>();
    }
    static Json Write(const std::string& v) { return v; }
};

/// glm vectors: [x, y(, z(, w))]; a vec4 also takes a colour "#rrggbb" / "#rrggbbaa".
template <glm::length_t N, class T, glm::qualifier Q>
struct FieldCodec<glm::vec<N, T, Q>> {
    using V = glm::vec<N, T, Q>;
    static constexpr bool kEditable = true;
    static std::string TypeName() { return (std::is_integral_v<T> ? "ivec" : "vec") + std::to_string(N); }
    static void Read(V& out, const Json& j, LoadContext& ctx) {
        // Compiled for four-component floating-point vectors only; for other vectors a string
        // falls through to the array check and fails there.
        if constexpr (N == 4 && std::is_floating_point_v<T>) {
            if (j.is_string()) {
                out = V(detail::ParseColor(j, ctx));
                return;
            }
        }
        // A single number fills every component: 2 read into a vec3 gives (2, 2, 2). It goes
        // through the component's codec, so the same range checks apply.
        if (j.is_number()) {
            T all{};
            FieldCodec<T>::Read(all, j, ctx);
            out = V(all);
            return;
        }
        // The length must match exactly. The array test is needed as well, because an object with
        // N members also has size N.
        if (!j.is_array() || j.size() != static_cast<size_t>(N))
            ctx.Fail(detail::ExpectedNumbers(static_cast<int>(N), j));
        for (glm::length_t i = 0; i < N; ++i) {
            if (!j[i].is_number()) ctx.Fail("expected numbers in the array, got " + detail::JsonKind(j[i]));
            FieldCodec<T>::Read(out[i], j[i], ctx);
        }
    }
    // Always writes an array, so a colour read from a string comes back as four numbers.
    static Json Write(const V& v) {
        Json a = Json::array();
        for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};

/// Rotations are authored as Euler degrees [x, y, z].
template <>
struct FieldCodec<glm::quat> {
    static constexpr bool kEditable = true;
    static std::string TypeName() { return "rotation"; }
    static void Read(glm::quat& out, const Json& j, LoadContext& ctx);
    static Json Write(const glm::quat& v);
};

/// Lists.
template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    static constexpr bool kEditable = false;
    // Built recursively from the element's codec: a list of integer lists is "list<list<int>>".
    static std::string TypeName() { return "list<" + FieldCodec<T>::TypeName() + ">"; }
    static void Read(std::vector<T, A>& out, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected an array, got " + detail::JsonKind(j));
        // Clearing first makes resize create fresh elements, so nothing from the old list shows
        // through in fields the JSON omits. Sizing once before the loop also keeps element
        // addresses fixed, which reference elements need because their codec stores a pointer to
        // the slot until later.
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            LoadContext::Scope s(ctx, i);
            FieldCodec<T>::Read(out[i], j[i], ctx);
        }
    }
    static Json Write(const std::vector<T, A>& v) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(FieldCodec<T>::Write(e));
        return a;
    }
};

/// String-keyed maps.
template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static constexpr bool kEditable = false;
    static std::string TypeName() { return "map<" + FieldCodec<T>::TypeName() + ">"; }
    static void Read(std::map<std::string, T>& out, const Json& j, LoadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object, got " + detail::JsonKind(j));
        // Replaces the map instead of merging into it. Inserting further keys does not move
        // existing std::map entries, so slots kept by deferred references stay valid while the
        // loop runs.
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            LoadContext::Scope s(ctx, it.key());
            FieldCodec<T>::Read(out[it.key()], it.value(), ctx);
        }
    }
    static Json Write(const std::map<std::string, T>& v) {
        Json o = Json::object();
        for (const auto& [k, e] : v) o[k] = FieldCodec<T>::Write(e);
        return o;
    }
};

/// Optional values: null or absent means empty.
template <class T>
struct FieldCodec<std::optional<T>> {
    static constexpr bool kEditable = false;
    static std::string TypeName() { return "optional<" + FieldCodec<T>::TypeName() + ">"; }
    static void Read(std::optional<T>& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        // Starts from a fresh value even when one was present, so the old contents cannot mix with
        // what is read.
        out.emplace();
        FieldCodec<T>::Read(*out, j, ctx);
    }
    // Empty is written as null, which Read turns back into empty.
    static Json Write(const std::optional<T>& v) { return v ? FieldCodec<T>::Write(*v) : Json(); }
};

/// References to objects of the same file, by path from the file's root ("Body/Head"); null for none.
/// A template's path may climb above its root with leading "../" into the file that included it.
/// Component references pick the first component of that type on the object.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>>> {
    static constexpr bool kEditable = false;
    static std::string TypeName() { return "ref"; }
    static void Read(T*& out, const Json& j, LoadContext& ctx) {
        // The reference stays null until the deferred call fills it, so code running before then
        // must not rely on it.
        out = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) ctx.Fail("expected an object path string, got " + detail::JsonKind(j));
        std::string path = j.get<std::string>();
        // Keeps the address of the field itself, so the object or container holding it must not
        // move or be destroyed before the deferred call runs.
        T** slot = &out;
        // Resolving is put off because the target may not have been created yet when this field is
        // read. Slot and path are copied into the call, but ctx is held by reference and must
        // outlive it.
        ctx.Defer([slot, path, &ctx] {
            // Without a resolver the target counts as not found, so a non-null reference then
            // fails instead of silently staying null.
            GameObject* target = ctx.resolveObject ? ctx.resolveObject(path) : nullptr;
            if (!target) ctx.Fail("no object at path '" + path + "'");
            // Chosen at compile time, so GetComponent is never instantiated with GameObject, which
            // is stored directly.
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = target;
            } else {
                *slot = target->template GetComponent<T>();
                if (!*slot) ctx.Fail("object '" + path + "' has no component of the referenced type");
            }
        });
    }
    static Json Write(T* const& v);
};

}  // namespace Engine

/// Declares the value names of enum `Type` (at global scope, next to the enum):
///   BB_ENUM(Corvane::GameState, Menu, Gameplay, GameOver)
#define BB_ENUM(Type, ...)                                                                           \
    template <>                                                                                      \
    struct Engine::EnumTraits<Type> {                                                                \
        static const std::vector<std::pair<Type, std::string>>& Values() {                           \
            static const std::vector<std::pair<Type, std::string>> values = [] {                     \
                using enum Type;                                                                     \
                return ::Engine::detail::ZipEnum<Type>({__VA_ARGS__}, #__VA_ARGS__);                 \
            }();                                                                                     \
            return values;                                                                           \
        }                                                                                            \
    }
