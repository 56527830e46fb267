/*
 * Pools interface elements by fading them instead of deactivating them. Destroy sets the alpha to
 * 0 and queues the element, and Create takes the oldest queued one and sets the alpha back to 1.
 * The queue is shared by all calls, so the template and pose passed to Create matter only when it
 * is empty.
 */
#include "common/pools/WorldUIPoolService.h"

#include <vector>

#include "common/pools/ComponentCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "engine/di/Injector.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvane::Common {

// The current world is dereferenced here, so it must exist before the service is constructed.
WorldUIPoolService::WorldUIPoolService() : _root(&Engine::World::Current()->CreateGameObject("World UI Pool")) {}

void WorldUIPoolService::InjectFields(Engine::Injector& in) { in.Get(_componentCache); }

// Objects without a CanvasGroup are left as they are. The cache remembers that absence, so a group
// added later is not picked up.
void WorldUIPoolService::SetAlpha(Engine::GameObject& obj, float alpha) {
    if (Engine::CanvasGroup* group = _componentCache->GetComponent<Engine::CanvasGroup>(obj)) group->alpha = alpha;
}

Engine::GameObject* WorldUIPoolService::GetFromPool() {
    while (!_pool.empty()) {
        Engine::GameObject* obj = _pool.front().Get();
        _pool.pop_front();
        if (obj) return obj;
    }
    return nullptr;
}

Engine::GameObject* WorldUIPoolService::InternalCreate(const Engine::Template& tmpl, const glm::vec3& position,
                                                       const glm::quat& rotation) {
    Engine::InstantiateParams params;
    params.parent = _root;
    params.position = position;
    params.rotation = rotation;
    return Engine::Instantiate(_root->GetWorld(), tmpl, params);
}

Engine::GameObject* WorldUIPoolService::Create(const Engine::Template& tmpl, const glm::vec3& position,
                                               const glm::quat& rotation) {
    Engine::GameObject* obj = GetFromPool();
    if (!obj) return InternalCreate(tmpl, position, rotation);
    SetAlpha(*obj, 1.0f);  // a reused element keeps its pose; its owner places it
    return obj;
}

Engine::GameObject* WorldUIPoolService::Create(const Engine::Template& tmpl) {
    return Create(tmpl, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
}

// Queues whatever it is given, without checking that it came from Create.
void WorldUIPoolService::Destroy(Engine::GameObject& obj) {
    SetAlpha(obj, 0.0f);
    _pool.emplace_back(&obj);
}

void WorldUIPoolService::Prewarm(const Engine::Template& tmpl, int count) {
    // Elements are held back until all are taken; releasing each at once would let the next Create
    // reuse it. With 2 idle and a `count` of 3, one new element is made; with 5 idle, none is made
    // and 5 remain.
    std::vector<Engine::GameObject*> made;
    for (int i = 0; i < count; ++i)
        if (Engine::GameObject* obj = Create(tmpl)) made.push_back(obj);
    for (Engine::GameObject* obj : made) Destroy(*obj);
}

void WorldUIPoolService::Prewarm(const PrewarmConfig&) {}

}  // namespace Corvane::Common
