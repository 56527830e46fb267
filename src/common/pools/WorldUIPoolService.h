// Pool of world-space interface elements (floating labels): released elements are faded out, not disabled.
#pragma once

#include <deque>

#include "common/pools/ObjectPoolService.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

namespace Engine {
class GameObject;
}

namespace Corvane::Common {

class ComponentCache;

/// Serves a single kind of element: a released element is handed out again whatever template is asked for.
/// Elements stay active under the "World UI Pool" node; their canvas group's alpha hides them.
class WorldUIPoolService : public ObjectPoolService, public Engine::Injectable {
public:
    /// Creates the "World UI Pool" node at the root of the active scene.
    WorldUIPoolService();

    Engine::GameObject* Create(const Engine::Template& tmpl, const glm::vec3& position,
                               const glm::quat& rotation) override;
    Engine::GameObject* Create(const Engine::Template& tmpl) override;
    /// Hides the element (alpha 0) and queues it.
    void Destroy(Engine::GameObject& obj) override;
    /// Creates `count` elements and releases them all.
    void Prewarm(const Engine::Template& tmpl, int count) override;
    /// Does nothing: world UI is prewarmed by count only.
    void Prewarm(const PrewarmConfig& prewarmConfig) override;

    /// Released elements waiting to be reused.
    int Count() const { return static_cast<int>(_pool.size()); }
    /// The node holding every element.
    Engine::GameObject& Root() const { return *_root; }

    void InjectFields(Engine::Injector& in) override;

private:
    Engine::GameObject* GetFromPool();
    Engine::GameObject* InternalCreate(const Engine::Template& tmpl, const glm::vec3& position,
                                       const glm::quat& rotation);
    void SetAlpha(Engine::GameObject& obj, float alpha);

    Engine::GameObject* _root = nullptr;
    std::deque<Engine::Ref<Engine::GameObject>> _pool;
    ComponentCache* _componentCache = nullptr;
};

}  // namespace Corvane::Common
