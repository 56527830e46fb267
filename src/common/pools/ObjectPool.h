// The idle copies of one template, on their own node; reused oldest first.
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Container;
class GameObject;
class Transform;
struct Template;
}  // namespace Engine

namespace Corvane::Common {

/// One per template, made by ObjectPoolManager. Idle copies are inactive children of the pool's node.
class ObjectPool : public Engine::Component, public Engine::Injectable {
public:
    /// Name of the start-up step re-run on reused copies.
    static constexpr const char* START = "Start";

    /// The template copied by this pool.
    void SetTemplate(const Engine::Template& tmpl) { _template = &tmpl; }
    const Engine::Template* Template() const { return _template; }
    /// Copies made minus copies destroyed.
    int HighWaterMark() const { return _highWaterMark; }
    /// Idle copies.
    int Count() const { return static_cast<int>(pool.size()); }

    /// A copy at the pose: the oldest idle one reactivated with its start-up run again, or (when empty or
    /// `reserve`) a new injected one; a reserved copy goes straight back to the idle queue.
    Engine::GameObject* Instanciate(const glm::vec3& position, const glm::quat& rotation, bool reserve);
    /// Adds `count` idle copies, recording each in `instance2pool`.
    void Reserve(int count, std::unordered_map<int, ObjectPool*>& instance2pool);
    /// Destroys up to `count` idle copies, oldest first.
    void Remove(int count);
    /// Deactivates `obj` under the pool node and queues it (once per hand-out).
    void Recycle(Engine::GameObject& obj);
    /// Destroys every idle copy; handed-out copies are left alone.
    void Clear();
    /// The recorded transform of a copy, else its own.
    Engine::Transform& GetTransform(Engine::GameObject& obj);

    void InjectFields(Engine::Injector& in) override;
    void Awake() override;

private:
    Engine::GameObject* TakeIdle();

    Engine::Container* _diContainer = nullptr;
    const Engine::Template* _template = nullptr;
    std::deque<Engine::Ref<Engine::GameObject>> pool;
    std::unordered_map<int, Engine::Transform*> _transformCache;
    Engine::Transform* _transform = nullptr;
    int _highWaterMark = 0;
};

}  // namespace Corvane::Common
