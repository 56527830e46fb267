// Textures described by a few numbers in material JSON (ramps, brick atlases, dots, soft discs, noise),
// so authored looks need no image files.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Texture2D;

/// Builds the texture a generator object names; nullptr (and a logged error) for an unknown kind.
/// Kinds: {"gradient": [[t, colour], ...], "width": 64, "hard": false, "vertical": false}
///        {"bricks": {"grid": [4, 4], "size": 64, "base": colour, "mortar": colour, "variation": 0.1, "seed": 1}}
///        {"dots": {"size": 32, "radius": 0.3}}  {"disc": {"size": 64, "softness": 0.5}}
///        {"noise": {"size": 128, "a": colour, "b": colour, "scale": 8, "seed": 1}}
std::shared_ptr<Texture2D> GenerateTexture(const nlohmann::json& desc);

}  // namespace Engine
