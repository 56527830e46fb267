// Reading colours and vectors from the JSON that materials, meshes and scenes are authored in.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// The number as a float; `fallback` when it is not a number or no float can hold it.
float FloatFromJson(const nlohmann::json& value, float fallback);
/// The whole number as an int; `fallback` when it is not a number, not whole or no int can hold it.
int IntFromJson(const nlohmann::json& value, int fallback);
/// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1; `fallback` when the value is neither.
glm::vec4 ColorFromJson(const nlohmann::json& value, glm::vec4 fallback = glm::vec4(1.0f));
/// [x, y, z(, w)] or a single number for every component; missing components come from `fallback`.
glm::vec4 Vec4FromJson(const nlohmann::json& value, glm::vec4 fallback = glm::vec4(0.0f));
/// [x, y, z] or a single number for all three.
glm::vec3 Vec3FromJson(const nlohmann::json& value, glm::vec3 fallback = glm::vec3(0.0f));
/// [x, y] or a single number for both.
glm::vec2 Vec2FromJson(const nlohmann::json& value, glm::vec2 fallback = glm::vec2(0.0f));

}  // namespace Engine
