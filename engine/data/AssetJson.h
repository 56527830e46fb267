// Reads an authored asset file as JSON, with the loaders' error for a missing or malformed file.
#pragma once

#include <string>

#include "engine/data/Json.h"

namespace Engine {

/// The parsed JSON of assets/<assetPath>(.json); throws LoadError when missing or malformed.
Json ReadAssetJson(const std::string& assetPath);

}  // namespace Engine
