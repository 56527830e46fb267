// Behaviour attached to a game object: life-cycle hooks, coroutines and named delayed calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

/// Per-frame hooks a component type overrides; only components with a hook are visited for it. kHookContacts:
/// the type overrides a collision or trigger callback (only such components are offered contacts).
enum HookBits : uint8_t { kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4, kHookContacts = 8 };

/// Identifies a running routine so it can be stopped.
struct CoroutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

/// Base of every behaviour. Hooks are public virtuals so the engine can see which ones a type overrides;
/// game code never calls them directly.
class Component : public Object {
public:
    ~Component() override;

    /// The object this component is attached to.
    GameObject& GetGameObject() const { return *_gameObject; }
    /// The object's transform (kept at attachment: layout, physics and game code ask for it constantly).
    Transform& GetTransform() const { return *_transform; }
    /// The world the object lives in.
    World& GetWorld() const;
    /// The object's name.
    const std::string& GetName() const;

    /// The component's own enabled flag.
    bool IsEnabled() const { return _enabled; }
    /// Enables or disables the component; OnEnable/OnDisable fire on effective changes only.
    void SetEnabled(bool enabled);
    /// True when enabled and the object is active in the hierarchy (OnEnable has run and OnDisable not since).
    bool IsActiveAndEnabled() const { return _enabledCalled; }

    /// First component of type T on the same object.
    template <class T>
    T* GetComponent() const;
    /// First component of type T on the object or its descendants.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// First component of type T on the object or its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // --- life cycle (called by the engine) ---
    /// Once, when the object is first active (before OnEnable).
    virtual void Awake() {}
    /// Each time the component becomes active and enabled.
    virtual void OnEnable() {}
    /// Once, before the first Update after it was enabled (again after ResetStart).
    virtual void Start() {}
    /// Every frame while active and enabled.
    virtual void Update() {}
    /// Every fixed step while active and enabled.
    virtual void FixedUpdate() {}
    /// Every frame after all Updates.
    virtual void LateUpdate() {}
    /// Each time the component stops being active and enabled.
    virtual void OnDisable() {}
    /// Once, when the component or its object is destroyed (after OnDisable).
    virtual void OnDestroy() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The application window gained (true) or lost (false) focus.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// The application is quitting.
    virtual void OnApplicationQuit() {}
    /// A contact with another collider began (collision data is only valid during the call).
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// A contact with another collider ended.
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// Another collider entered a trigger of this object (or this object entered a trigger).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Another collider left a trigger.
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // --- routines and delayed calls ---
    /// Starts a routine; it runs at once until its first wait. Stops when the object is deactivated or destroyed.
    CoroutineId StartCoroutine(Coroutine routine);
    /// Stops one routine started by this component.
    void StopCoroutine(CoroutineId id);
    /// Stops every routine started by this component.
    void StopAllCoroutines();
    /// Calls `fn` after `delay` game seconds, under `name` (for CancelInvoke).
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    /// Calls `fn` after `delay`, then every `rate` seconds.
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    /// Cancels pending calls of `name`.
    void CancelInvoke(const std::string& name);
    /// Cancels every pending call of this component.
    void CancelInvoke();
    /// True while a call of `name` is pending.
    bool IsInvoking(const std::string& name) const;

    /// Makes Start run again before the next Update (a pooled object being reused).
    void ResetStart();
    /// Hooks this component's type overrides (HookBits).
    uint8_t Hooks() const { return _hooks; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;
    uint8_t _hooks = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroying = false;
    int _slot[3] = {-1, -1, -1};
};

/// Hooks overridden by T, found at compile time.
template <class T>
constexpr uint8_t HooksOf() {
    uint8_t h = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)> ||
                  !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>)
        h |= kHookContacts;
    return h;
}

}  // namespace Engine
