/*
 * Writes one component's lighting values into the static RenderSettings, so each call replaces the
 * whole environment set by the call before.
 */
#include "engine/render/EnvironmentLighting.h"

#include "engine/render/RenderSettings.h"

namespace Engine {

void EnvironmentLighting::Apply() const {
    RenderSettings::ambientLight = ambientLight;
    // An unset skybox is copied too, which removes the previous environment's.
    RenderSettings::skybox = skybox;
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    if (qualityLevel >= 0) QualitySettings::SetQualityLevel(qualityLevel);
}

}  // namespace Engine
