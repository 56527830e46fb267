// A loose prop that snaps back to its place whenever the game returns to the menu.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Rigidbody;
}

namespace Corvane {

class GameManager;

/// Records its local pose when created and restores it (with zero velocity) on every return to the menu.
class DestructibleObject : public Engine::Component, public Engine::Injectable {
public:
    void Awake() override;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

    /// Back to the recorded pose, motionless.
    void Rebuild();

private:
    void Record();

    GameManager* gameManager = nullptr;
    Engine::Rigidbody* _rigidbody = nullptr;
    glm::vec3 _basePosition{0.0f};
    glm::quat _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _recorded = false;
    Engine::Subscription _stateChanged;
};

}  // namespace Corvane
