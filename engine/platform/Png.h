// Writing frames out as PNG files (screenshots, image tests).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Writes RGBA8 pixels whose rows run bottom-up (GL order) as a PNG; false (logged) on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaBottomUp);

}  // namespace Engine
