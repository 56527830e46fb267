// The king on a boss castle, his throne, and the spawner that puts knights on a castle.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "destruction/IRestorable.h"
#include "destruction/Knight.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Container;
class GameObject;
class Rigidbody;
}  // namespace Engine

namespace Corvane {

class LevelManager;

/// A knight on his throne; shown only when the boss setting asks for a king on the castle. He does not turn
/// to the cannon and does not depend on the knights' configuration; the cameras look at `lookAt`.
class King : public Knight {
public:
    /// Authored: the node the boss cameras look at.
    Engine::GameObject* lookAt = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Start() override;

private:
    bool KingWanted() const;
    LevelManager* _levelManager = nullptr;
};

/// The king's seat: a loose body put back where it was made when the castle is rebuilt.
class KingsThrone : public Engine::Component, public IRestorable {
public:
    void Awake() override;
    void RestorePosition() override;
    void RestoreConnections() override {}

private:
    Engine::Rigidbody* _rigidbody = nullptr;
    glm::vec3 _basePosition{0.0f};
    glm::quat _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _recorded = false;
};

/// Creates the configured group of knights at its own pose, as its child, and has them injected.
class KnightSpawner : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: what shows the knights while the castle is edited (hidden in play).
    Engine::GameObject* editorPreview = nullptr;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    OmbrixABManager* _abManager = nullptr;
    Engine::Container* _diContainer = nullptr;
};

}  // namespace Corvane
