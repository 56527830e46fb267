/*
 * Resolves the asset path to a file, reads its text and parses it, handing on the authored path to
 * identify the asset.
 */
#include "engine/data/AssetJson.h"

#include "engine/core/Paths.h"
#include "engine/data/Files.h"
#include "engine/data/JsonReader.h"
#include "engine/data/LoadError.h"

namespace Engine {

Json ReadAssetJson(const std::string& assetPath) {
    const auto file = Paths::Asset(assetPath);
    auto text = ReadFile(file);
    if (!text) throw LoadError(assetPath, "", "file not found (" + file.string() + ")");
    return ParseJson(*text, assetPath);
}

}  // namespace Engine
