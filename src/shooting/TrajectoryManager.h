// Steps a launch through the physics world until it would meet a castle piece.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/di/Injectable.h"
#include "shooting/Trajectory.h"

namespace Corvane {

/// Scene service that predicts flights. The prediction uses the same fixed step and gravity as the
/// simulation, so the cannonball flies along the predicted points.
class TrajectoryManager : public Engine::Component, public Engine::Injectable {
public:
    /// Radius of the swept sphere: the cannonball's own size.
    static constexpr float kSweepRadius = 0.5f;

    /// Samples the flight from `startPosition` with `velocity` for `time` seconds, stopping one step
    /// before the first sweep that touches the "Destructible" layer.
    Trajectory GetTrajectory(const glm::vec3& startPosition, const glm::vec3& velocity, float time);

    void Awake() override;

private:
    Engine::LayerMask _destructibleMask = Engine::LayerMask::None();
};

}  // namespace Corvane
