// The laser booster's beam: for two seconds it burns through castle objects along the aimed ray.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/di/Injectable.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace Engine {
class GameObject;
class Light;
class LineRenderer;
}  // namespace Engine

namespace Corvane {

class GameManager;
class LevelManager;
namespace Common {
class ObjectPoolService;
}

/// Scene component of the laser template (`LaserBoosterItem.laserCannonBall`), taken from the pool by the
/// cannon instead of a cannonball. Each frame the beam spends `dps` x frame time on the first castle object
/// in its path and passes what is left to the next; a beam that never reached a castle object counts as a
/// missed shot when it ends.
class LaserBehaviour : public Engine::Component, public Engine::Injectable {
public:
    /// Seconds a beam burns.
    static constexpr float kDuration = 2.0f;
    /// Length of a beam that hits nothing.
    static constexpr float kMaxLength = 200.0f;

    /// A beam started (the laser camera view, the laser sound loop).
    static inline Engine::Event<LaserBehaviour*> OnLaseringStarted;
    /// A beam ended.
    static inline Engine::Event<LaserBehaviour*> OnLaseringEnded;

    // --- authored ---
    /// Speed of the blinking of the beam's lights.
    float lightBlinkingSpeed = 10.0f;
    /// Shown where the beam ends on something.
    Engine::GameObject* lineEndParticle = nullptr;

    /// Starts the beam: `damage` per second, a beam of `radius`, along `ray`; it ends kDuration later.
    void Init(float damage, float radius, Engine::Ray ray);
    /// Ends the beam and returns the laser to the pool.
    void DisableRay();

    /// The beam's ray.
    const Engine::Ray& ray() const { return _ray; }
    /// Length of the beam drawn in the last update.
    float BeamLength() const { return _length; }
    /// True once the beam has reached a castle object.
    bool IsHit() const { return _isHit; }

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;
    void Update() override;

private:
    void UpdateBeam(float deltaTime);

    Common::ObjectPoolService* _objectPoolService = nullptr;
    LevelManager* _levelManager = nullptr;
    GameManager* _gameManager = nullptr;

    Engine::Ray _ray;
    Engine::LayerMask _collisionMask;
    Engine::LineRenderer* _lineRenderer = nullptr;
    std::vector<Engine::Light*> _lights;
    glm::vec2 _textureOffsetVelocity{-5.0f, 2.0f};
    float _density = 0.1f;
    bool _isHit = false;
    bool _burning = false;
    float _dps = 0.0f;
    float _radius = 0.0f;
    float _time = 0.0f;
    float _length = kMaxLength;
};

}  // namespace Corvane
