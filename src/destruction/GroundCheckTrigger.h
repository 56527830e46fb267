// A trigger that tells whether anything stands in it (knights use it to know they are on the ground).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Corvane {

/// Raises OnGrounded(true) when the first collider enters and OnGrounded(false) when the last one leaves.
/// Switched off it reports nothing and forgets what it held (no exits reach an inactive trigger), so switched on
/// again it starts empty and reports the ground it finds then.
class GroundCheckTrigger : public Engine::Component {
public:
    /// Grounded state changes.
    Engine::Event<bool> OnGrounded;
    /// Colliders now inside the trigger.
    std::vector<Engine::Collider*> currentColliders;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override;
};

}  // namespace Corvane
