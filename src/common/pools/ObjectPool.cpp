/*
 * Hands out copies of one template, reusing idle ones before making more. Instanciate takes from
 * the front of the queue through TakeIdle and Recycle returns a copy to the back, so a copy passes
 * between the two for as long as it exists. Reserve and Remove adjust the idle stock, and the
 * transform table, keyed by instance id, follows the copies made and destroyed here. SetTemplate
 * has to come before the first new copy.
 */
#include "common/pools/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"

BB_REFLECT(Corvane::Common::ObjectPool) {}

namespace Corvane::Common {

// Optional: without a container, new copies are made by the plain engine call.
void ObjectPool::InjectFields(Engine::Injector& in) { in.Optional(_diContainer); }

void ObjectPool::Awake() {
    pool.clear();
    _transformCache.clear();
    _transform = &GetGameObject().GetTransform();
    _highWaterMark = 0;
}

// Returns null only once the queue is empty.
Engine::GameObject* ObjectPool::TakeIdle() {
    while (!pool.empty()) {
        Engine::GameObject* obj = pool.front().Get();
        pool.pop_front();
        if (obj) return obj;  // a copy destroyed from outside is simply forgotten
    }
    return nullptr;
}

Engine::GameObject* ObjectPool::Instanciate(const glm::vec3& position, const glm::quat& rotation, bool reserve) {
    if (!reserve)
        if (Engine::GameObject* obj = TakeIdle()) {
            // The pose is set while the copy is still inactive, so code that runs on activation
            // finds it in place.
            GetTransform(*obj).SetPositionAndRotation(position, rotation);
            obj->SetActive(true);
            obj->ResetStartInChildren();  // reused copies are not injected again, but start up again
            return obj;
        }
    if (!_template) return nullptr;
    Engine::InstantiateParams params;
    params.parent = &GetGameObject();
    params.position = position;
    params.rotation = rotation;
    params.startInactive = reserve;  // a reserved copy waits idle without waking
    Engine::GameObject* obj = _diContainer ? _diContainer->Instantiate(GetWorld(), *_template, params)
                                           : Engine::Instantiate(GetWorld(), *_template, params);
    if (!obj) return nullptr;
    // Recycle puts the reserved copy in the queue, where later calls find it.
    if (reserve) Recycle(*obj);
    _transformCache[obj->GetInstanceID()] = &obj->GetTransform();
    ++_highWaterMark;
    return obj;
}

// A copy that could not be made is skipped, so fewer than `count` may be added; zero or less adds
// none.
void ObjectPool::Reserve(int count, std::unordered_map<int, ObjectPool*>& instance2pool) {
    for (int i = 0; i < count; ++i)
        if (Engine::GameObject* obj = Instanciate(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), true))
            instance2pool[obj->GetInstanceID()] = this;
}

void ObjectPool::Remove(int count) {
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* obj = TakeIdle();
        if (!obj) return;
        // The id is read from the copy, so its entry goes before the copy is destroyed.
        _transformCache.erase(obj->GetInstanceID());
        GetWorld().Destroy(*obj);
        --_highWaterMark;
    }
}

// The queue is not searched for `obj`: passing the same hand-out twice would queue it twice and
// give it to two users.
void ObjectPool::Recycle(Engine::GameObject& obj) {
    obj.SetActive(false);
    if (obj.GetParent() != &GetGameObject()) obj.SetParent(&GetGameObject(), false);
    pool.emplace_back(&obj);
}

void ObjectPool::Clear() {
    while (Engine::GameObject* obj = TakeIdle()) {
        _transformCache.erase(obj->GetInstanceID());
        GetWorld().Destroy(*obj);
    }
    _highWaterMark = 0;
}

Engine::Transform& ObjectPool::GetTransform(Engine::GameObject& obj) {
    auto it = _transformCache.find(obj.GetInstanceID());
    return it != _transformCache.end() ? *it->second : obj.GetTransform();
}

}  // namespace Corvane::Common
