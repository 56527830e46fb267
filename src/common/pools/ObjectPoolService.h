// How every game component creates and releases short-lived scene objects (cannonballs, effects, labels).
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
struct Template;
}  // namespace Engine

namespace Corvane::Common {

struct PrewarmConfig;

/// Pool interface. Objects taken with Create go back with Destroy, never through the engine.
class ObjectPoolService {
public:
    virtual ~ObjectPoolService() = default;
    /// A copy of `tmpl` at the given world pose (reused when an idle one exists).
    virtual Engine::GameObject* Create(const Engine::Template& tmpl, const glm::vec3& position,
                                       const glm::quat& rotation) = 0;
    /// A copy of `tmpl` at the origin without rotation.
    virtual Engine::GameObject* Create(const Engine::Template& tmpl) = 0;
    /// Releases an object (objects no pool handed out are destroyed).
    virtual void Destroy(Engine::GameObject& obj) = 0;
    /// Makes the pool of `tmpl` hold exactly `count` idle copies.
    virtual void Prewarm(const Engine::Template& tmpl, int count) = 0;
    /// Prewarms every record of `prewarmConfig`.
    virtual void Prewarm(const PrewarmConfig& prewarmConfig) = 0;
};

}  // namespace Corvane::Common
