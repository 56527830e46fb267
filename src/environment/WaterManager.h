// The sea's wave clock: drives the time property of every ocean material and publishes the wave settings.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Corvane::Seafoam {

/// Scene component of the sea. The first ocean material is the source of the published wave settings.
class WaterManager : public Engine::Component {
public:
    /// Every material that draws water (authored).
    std::vector<std::shared_ptr<Engine::Material>> _oceanMaterials;

    /// Wave speeds of the four wave trains, for code that must match the waves.
    static glm::vec4 wavesSpeed;
    /// Wave heights of the four trains.
    static glm::vec4 wavesStrength;
    /// Wave lengths of the four trains.
    static glm::vec4 wavesLength;
    /// Vertical scale of the waves.
    static float wavesYScale;
    /// The wave clock: game time in seconds divided by 20.
    static float WaterTime();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int _UTime = -1;
};

}  // namespace Corvane::Seafoam
