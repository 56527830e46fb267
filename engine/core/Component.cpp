/*
 * Forwards a component's calls to its game object and, through that, to the world, which handles
 * routines and delayed calls. The forwarding calls dereference _gameObject, so the component must
 * be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

Component::~Component() = default;

World& Component::GetWorld() const { return _gameObject->GetWorld(); }
const std::string& Component::GetName() const { return _gameObject->GetName(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before attachment only the flag is stored; it is set first so the world sees the new value.
    if (_gameObject) GetWorld().RefreshComponent(*this);
}

CoroutineId Component::StartCoroutine(Coroutine routine) { return GetWorld().StartCoroutine(*this, std::move(routine)); }
void Component::StopCoroutine(CoroutineId id) { GetWorld().StopCoroutine(id); }
void Component::StopAllCoroutines() { GetWorld().StopCoroutines(*this); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // A rate of 0 marks a single call; InvokeRepeating passes its own rate.
    GetWorld().Invoke(*this, name, delay, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    GetWorld().Invoke(*this, name, delay, rate, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { GetWorld().CancelInvoke(*this, &name); }
void Component::CancelInvoke() { GetWorld().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return GetWorld().IsInvoking(*this, name); }

void Component::ResetStart() {
    _started = false;
    // An inactive component only has its flag cleared, and _startQueued keeps a waiting one from
    // being queued twice.
    if (_enabledCalled && !_startQueued) {
        _startQueued = true;
        GetWorld()._pendingStarts.push_back(this);
    }
}

}  // namespace Engine
