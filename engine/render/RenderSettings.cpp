/*
 * Supplies the quality level names and applies a level's shadow preset to the shared static
 * settings.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace Engine {

const std::vector<std::string>& QualitySettings::Names() {
    static const std::vector<std::string> names = {"Low", "Medium", "High"};
    return names;
}

void QualitySettings::SetQualityLevel(int level) {
    // The names list sets the range: with three names, 7 becomes 2 and -1 becomes 0.
    _level = std::clamp(level, 0, static_cast<int>(Names().size()) - 1);
    switch (_level) {
        case 0: shadows = ShadowQuality::Disable; shadowResolution = 512; break;
        case 1: shadows = ShadowQuality::HardOnly; shadowResolution = 1024; break;
        default: shadows = ShadowQuality::HardOnly; shadowResolution = 2048; break;
    }
}

}  // namespace Engine
