// Reads an asset file as JSON for the animation loaders.
#pragma once

#include <string>

#include "engine/data/Json.h"

namespace Engine {

/// The parsed JSON of assets/<assetPath>(.json); throws LoadError when missing or malformed.
Json ReadAssetJson(const std::string& assetPath);

}  // namespace Engine
