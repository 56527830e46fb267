// Scene-wide look (ambient light, skybox, fog) and quality switches (shadows, their resolution, quality level).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace Engine {

class Material;

/// Lighting environment shared by every camera.
struct RenderSettings {
    /// Ambient light added to every lit surface.
    static inline glm::vec4 ambientLight{0.45f, 0.5f, 0.6f, 1.0f};
    /// Material drawn behind everything by cameras that clear with the skybox (none: background colour).
    static inline std::shared_ptr<Material> skybox;
    /// Distance fog on lit and water shaders.
    static inline bool fog = false;
    /// Fog colour.
    static inline glm::vec4 fogColor{0.75f, 0.85f, 0.95f, 1.0f};
    /// Distance where fog starts.
    static inline float fogStartDistance = 60.0f;
    /// Distance where fog is full.
    static inline float fogEndDistance = 250.0f;
};

/// Which shadows the directional light casts.
enum class ShadowQuality { Disable, HardOnly };

/// Render quality, switchable at run time (developer menu, low-end devices).
class QualitySettings {
public:
    /// Shadow switch.
    static inline ShadowQuality shadows = ShadowQuality::HardOnly;
    /// Shadows are drawn up to this distance from the camera.
    static inline float shadowDistance = 60.0f;
    /// Shadow map size in texels (square).
    static inline int shadowResolution = 2048;
    /// Names of the quality levels, lowest first.
    static const std::vector<std::string>& Names();
    /// Current level index.
    static int GetQualityLevel() { return _level; }
    /// Applies a level's preset (Low: no shadows; Medium: 1024 shadows; High: 2048 shadows); clamped.
    static void SetQualityLevel(int level);

private:
    static inline int _level = 2;
};

}  // namespace Engine
