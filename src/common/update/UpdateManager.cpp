#include "common/update/UpdateManager.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::Common::UpdateManager) {}

namespace Corvane::Common {

void UpdateManager::Subscribe(IUpdateable* listener) {
    if (!_listeners) {
        _listeners = std::make_unique<std::vector<IUpdateable*>>();
        _listeners->reserve(size);
    }
    _listeners->push_back(listener);
}

void UpdateManager::UnSubscribe(IUpdateable* listener) {
    if (_listeners) _toRemove.insert(listener);
}

void UpdateManager::Update() {
    if (!_listeners) return;
    std::vector<IUpdateable*>& list = *_listeners;
    if (!_toRemove.empty()) {
        std::erase_if(list, [this](IUpdateable* l) { return _toRemove.contains(l); });
        _toRemove.clear();
    }
    // Entries appended during the pass sit above the start count and wait for the next frame; removals wait
    // for the next frame too, so indices stay valid while listeners run.
    for (size_t i = list.size(); i-- > 0;) list[i]->UpdateCallback();
}

}  // namespace Corvane::Common
