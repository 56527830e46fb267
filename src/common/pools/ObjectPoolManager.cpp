/*
 * Routes creation and release of scene objects to one pool per template. Create finds or makes the
 * pool and records the copy's instance id against it; Destroy uses that record to send the copy
 * back to the same pool. Prewarm adjusts idle stock ahead of use and records reserved copies in
 * the same table. Pools are keyed by the template's address, so two Template objects with equal
 * content get separate pools.
 */
#include "common/pools/ObjectPoolManager.h"

#include <filesystem>

#include "common/pools/ObjectPool.h"
#include "common/pools/PrewarmConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"

namespace Corvane::Common {
namespace {
// A missing or non-string "name" falls back to the file name without folder and extension:
// "ui/Coin.json" gives "Coin".
std::string TemplateName(const Engine::Template& tmpl) {
    if (auto it = tmpl.root.find("name"); it != tmpl.root.end() && it->is_string()) return it->get<std::string>();
    return std::filesystem::path(tmpl.path).stem().string();
}
}  // namespace

ObjectPoolManager::ObjectPoolManager(Engine::Transform* root) : _rootTransform(root) {}

void ObjectPoolManager::InjectFields(Engine::Injector& in) { in.Get(_diContainer); }

ObjectPool* ObjectPoolManager::FindPool(const Engine::Template& tmpl) const {
    auto it = _template2pool.find(&tmpl);
    return it == _template2pool.end() ? nullptr : it->second;
}

// Does not register the pool: one made by calling this directly is unknown to FindPool and stays
// outside the root node. GetOrCreatePool does both.
ObjectPool& ObjectPoolManager::CreatePool(const Engine::Template& tmpl) {
    Engine::World& world = _rootTransform->GetGameObject().GetWorld();
    Engine::GameObject& node = world.CreateGameObject(TemplateName(tmpl) + " Pool");
    ObjectPool& pool = node.AddComponent<ObjectPool>();
    if (_diContainer) _diContainer->Inject(pool);
    pool.SetTemplate(tmpl);
    return pool;
}

ObjectPool& ObjectPoolManager::GetOrCreatePool(const Engine::Template& tmpl) {
    if (ObjectPool* pool = FindPool(tmpl)) return *pool;
    ObjectPool& pool = CreatePool(tmpl);
    pool.GetGameObject().SetParent(&_rootTransform->GetGameObject(), true);
    _template2pool[&tmpl] = &pool;
    return pool;
}

Engine::GameObject* ObjectPoolManager::Create(const Engine::Template& tmpl, const glm::vec3& position,
                                              const glm::quat& rotation) {
    ObjectPool& pool = GetOrCreatePool(tmpl);
    Engine::GameObject* obj = pool.Instanciate(position, rotation, false);
    // A reused copy already has this entry and simply gets the same value again.
    if (obj) _instance2pool[obj->GetInstanceID()] = &pool;
    return obj;
}

Engine::GameObject* ObjectPoolManager::Create(const Engine::Template& tmpl) {
    return Create(tmpl, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
}

void ObjectPoolManager::Destroy(Engine::GameObject& obj) {
    // The copy stays recorded, so it can be handed out and released again.
    if (auto it = _instance2pool.find(obj.GetInstanceID()); it != _instance2pool.end() && it->second->IsAlive())
        it->second->Recycle(obj);
    else
        obj.GetWorld().Destroy(obj);
}

// Handed-out copies do not count. For a `count` of 5, 2 idle copies lead to 3 more being reserved,
// and 8 idle copies to 3 being removed.
void ObjectPoolManager::Prewarm(const Engine::Template& tmpl, int count) {
    ObjectPool& pool = GetOrCreatePool(tmpl);
    const int idle = pool.Count();
    if (idle < count)
        pool.Reserve(count - idle, _instance2pool);
    else if (idle > count)
        pool.Remove(idle - count);
}

void ObjectPoolManager::Prewarm(const PrewarmConfig& prewarmConfig) {
    for (auto& [tmpl, pool] : _template2pool) {
        bool named = false;
        // Templates match by address. The qualified name is needed because plain Prewarm means the
        // member function here.
        for (const Common::Prewarm& record : prewarmConfig.list) named = named || record.tmpl.get() == tmpl;
        // The emptied pool stays registered and serves the next Create.
        if (!named) pool->Clear();
    }
    // Records without a template are skipped. If a template is listed twice, the later count wins:
    // 5 then 2 leaves 2 idle.
    for (const Common::Prewarm& record : prewarmConfig.list)
        if (record.tmpl) Prewarm(*record.tmpl, record.count);
}

}  // namespace Corvane::Common
