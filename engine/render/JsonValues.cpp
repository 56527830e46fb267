/*
 * Turns authored JSON values into numbers, colours and vectors, giving back the caller's fallback
 * for what does not fit. Colour arrays and the smaller vectors all go through Vec4FromJson, which
 * reads each component with FloatFromJson. The range check there therefore covers them too.
 */
#include "engine/render/JsonValues.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// Converting a double no float or int can hold is undefined behaviour: every authored number is checked first.
float FloatFromJson(const nlohmann::json& value, float fallback) {
    if (!value.is_number()) return fallback;
    const double d = value.get<double>();
    // The comparison is false for NaN as well, so NaN and infinity also give the fallback.
    return std::abs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : fallback;
}

int IntFromJson(const nlohmann::json& value, int fallback) {
    if (!value.is_number()) return fallback;
    const double d = value.get<double>();
    // Whole means by value, not by JSON type: 3.0 gives 3, while 3.5 gives the fallback.
    const bool fits = d == std::trunc(d) && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(d) : fallback;
}

glm::vec4 ColorFromJson(const nlohmann::json& value, glm::vec4 fallback) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return fallback;
        if (s[0] != '#') return fallback;
        char* end = nullptr;
        const unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
        // strtoul stops at the first character that is not a hex digit, so "#12345g" ends early
        // and is rejected.
        if (*end != '\0') return fallback;
        // Six digits carry no alpha and get 1: "#ff8000" becomes about (1, 0.5, 0, 1). With eight
        // digits every channel sits one byte higher and alpha is the lowest byte.
        if (s.size() == 7)
            return {((bits >> 16) & 255) / 255.0f, ((bits >> 8) & 255) / 255.0f, (bits & 255) / 255.0f, 1.0f};
        return {((bits >> 24) & 255) / 255.0f, ((bits >> 16) & 255) / 255.0f, ((bits >> 8) & 255) / 255.0f,
                (bits & 255) / 255.0f};
    }
    // Alpha left out of an array means opaque, whatever alpha the fallback has.
    if (value.is_array()) return Vec4FromJson(value, glm::vec4(fallback.r, fallback.g, fallback.b, 1.0f));
    return fallback;
}

glm::vec4 Vec4FromJson(const nlohmann::json& value, glm::vec4 fallback) {
    if (value.is_number()) return glm::vec4(FloatFromJson(value, fallback.x));
    if (!value.is_array()) return fallback;
    glm::vec4 v = fallback;
    // Elements past the fourth are ignored, and one that is not a number keeps its fallback: [2,
    // "a"] over (0, 0, 0, 1) gives (2, 0, 0, 1).
    for (size_t i = 0; i < 4 && i < value.size(); ++i)
        v[static_cast<int>(i)] = FloatFromJson(value[i], v[static_cast<int>(i)]);
    return v;
}

glm::vec3 Vec3FromJson(const nlohmann::json& value, glm::vec3 fallback) {
    return glm::vec3(Vec4FromJson(value, glm::vec4(fallback, 0.0f)));
}

glm::vec2 Vec2FromJson(const nlohmann::json& value, glm::vec2 fallback) {
    return glm::vec2(Vec4FromJson(value, glm::vec4(fallback, 0.0f, 0.0f)));
}

}  // namespace Engine
