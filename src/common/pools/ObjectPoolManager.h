// The general pool service: one ObjectPool per template, under a root node of the scene.
#pragma once

#include <unordered_map>

#include "common/pools/ObjectPoolService.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Container;
class Transform;
}  // namespace Engine

namespace Corvane::Common {

class ObjectPool;

/// Pools are made lazily on the first Create or Prewarm of a template and live as long as the root node.
class ObjectPoolManager : public ObjectPoolService, public Engine::Injectable {
public:
    /// `root` is the node under which every pool node is placed.
    explicit ObjectPoolManager(Engine::Transform* root);

    Engine::GameObject* Create(const Engine::Template& tmpl, const glm::vec3& position,
                               const glm::quat& rotation) override;
    Engine::GameObject* Create(const Engine::Template& tmpl) override;
    void Destroy(Engine::GameObject& obj) override;
    void Prewarm(const Engine::Template& tmpl, int count) override;
    /// Clears the idle copies of pools whose template no record names, then prewarms each record in order.
    void Prewarm(const PrewarmConfig& prewarmConfig) override;

    /// The template's pool, made on first use.
    ObjectPool& GetOrCreatePool(const Engine::Template& tmpl);
    /// A new pool node "<template name> Pool" with its ObjectPool, injected.
    ObjectPool& CreatePool(const Engine::Template& tmpl);
    /// The pool of a template, or null.
    ObjectPool* FindPool(const Engine::Template& tmpl) const;

    void InjectFields(Engine::Injector& in) override;

private:
    Engine::Container* _diContainer = nullptr;
    Engine::Transform* _rootTransform;
    std::unordered_map<const Engine::Template*, ObjectPool*> _template2pool;
    std::unordered_map<int, ObjectPool*> _instance2pool;  ///< by the copy's instance id
};

}  // namespace Corvane::Common
