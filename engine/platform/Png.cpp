#include "engine/platform/Png.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace Engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaBottomUp) {
    if (width <= 0 || height <= 0 || rgbaBottomUp.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("png: no pixels to write to " + path);
        return false;
    }
    // Start at the last row and step backwards: the file is top-down.
    const int stride = width * 4;
    const uint8_t* last = rgbaBottomUp.data() + static_cast<size_t>(height - 1) * stride;
    if (!stbi_write_png(path.c_str(), width, height, 4, last, -stride)) {
        Log::Error("png: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace Engine
