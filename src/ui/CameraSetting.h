// How a render-texture camera frames a 3D model shown in the interface (chests, spin machine, skins).
#pragma once

#include <glm/vec3.hpp>

namespace Corvane {

/// Camera placement and lens for one model view.
struct CameraSetting {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};        ///< Euler degrees
    glm::vec3 objectRotation{0.0f};  ///< Euler degrees given to the model
    bool orthgraphic = false;
    float fieldOfView = 60.0f;
    float size = 5.0f;               ///< orthographic half height
};

}  // namespace Corvane
