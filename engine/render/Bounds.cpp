#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace Engine {

void Bounds::Encapsulate(glm::vec3 p) {
    *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p));
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    out.center = glm::vec3(m * glm::vec4(center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        float e = 0.0f;
        for (int j = 0; j < 3; ++j) e += glm::abs(m[j][i]) * extents[j];
        out.extents[i] = e;
    }
    return out;
}

}  // namespace Engine
