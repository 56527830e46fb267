/*
 * Each constructed object takes the next id and enters a process-wide table, which it leaves in
 * its destructor, so FindById also returns objects marked destroyed but not yet freed.
 */
#include "engine/core/Object.h"

#include <unordered_map>

namespace Engine {
namespace {
int g_nextId = 1;
std::unordered_map<int, Object*>& Registry() {
    static std::unordered_map<int, Object*> registry;
    return registry;
}
}  // namespace

Object::Object() : _instanceId(g_nextId++) { Registry().emplace(_instanceId, this); }

Object::~Object() { Registry().erase(_instanceId); }

void Object::MarkDestroyed() { _destroyed = true; }

Object* Object::FindById(int instanceId) {
    auto it = Registry().find(instanceId);
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace Engine
