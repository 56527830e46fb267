// Scene component that applies a scene's lighting environment (ambient, skybox, fog) when it is enabled.
#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Material;

/// Holds an environment's authored lighting and makes it current; the last enabled one wins.
class EnvironmentLighting : public Component {
public:
    /// Ambient light.
    glm::vec4 ambientLight{0.45f, 0.5f, 0.6f, 1.0f};
    /// Skybox material (none: cameras show their background colour).
    std::shared_ptr<Material> skybox;
    /// Distance fog on.
    bool fog = false;
    /// Fog colour.
    glm::vec4 fogColor{0.75f, 0.85f, 0.95f, 1.0f};
    /// Fog start distance.
    float fogStartDistance = 60.0f;
    /// Fog full distance.
    float fogEndDistance = 250.0f;
    /// Quality level to apply (-1 keeps the current one).
    int qualityLevel = -1;

    /// Copies the settings into RenderSettings (and QualitySettings).
    void Apply() const;
    void OnEnable() override { Apply(); }
};

}  // namespace Engine
