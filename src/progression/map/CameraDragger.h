// Drag to move the level map's camera; three seconds after the last touch it glides back to the current castle.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Corvane {

class LevelMapController;

/// On the map camera.
class CameraDragger : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds without a touch before the camera glides back.
    static constexpr float kReturnDelay = 3.0f;
    /// Seconds of the glide back.
    static constexpr float kReturnTime = 0.2f;

    /// Authored: world units moved per screen size dragged.
    float dragSpeed = 40.0f;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    /// Places the camera at the current castle and hides it until the map opens.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// True while gliding back.
    bool IsTweening() const { return _isTweening; }

private:
    static double Now();

    LevelMapController* controller = nullptr;
    Engine::Camera* _cam = nullptr;
    glm::vec2 _lastPos{0.0f};
    double _lastTouchTime = 0.0;
    Engine::Transform* _transform = nullptr;
    bool _isTweening = false;
    bool _pressed = false;
    glm::vec3 _inputPos{0.0f};
    Engine::Subscription _opened;
};

}  // namespace Corvane
