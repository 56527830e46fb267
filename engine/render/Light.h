// The scene's directional light (sun): colour, intensity and whether it casts shadows.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Engine {

class World;

/// Shadow casting of a light.
enum class LightShadows { None, Hard };

/// A directional light shining along its transform's +Z. The renderer uses the first active one of the world.
class Light : public Component {
public:
    /// Light colour.
    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    /// Brightness multiplier.
    float intensity = 1.0f;
    /// Shadow casting (also subject to QualitySettings::shadows).
    LightShadows shadows = LightShadows::Hard;
    /// How dark shadowed areas get (0 = no shadow, 1 = only ambient).
    float shadowStrength = 0.6f;
    /// Depth bias against acne, in shadow-map depth units.
    float shadowBias = 0.002f;

    /// Direction the light travels (world space, unit).
    glm::vec3 Direction() const;
    /// First active and enabled light of `world`, or nullptr.
    static Light* Active(const World& world);

    /// Registers with the renderer.
    void OnEnable() override;
    /// Leaves the renderer.
    void OnDisable() override;

private:
    int _slot = -1;
};

}  // namespace Engine
