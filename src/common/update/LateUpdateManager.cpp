#include "common/update/LateUpdateManager.h"

#include <algorithm>

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::Common::LateUpdateManager) {}

namespace Corvane::Common {

void LateUpdateManager::Subscribe(IUpdateable* listener) {
    if (!_listeners) _listeners = std::make_unique<std::vector<IUpdateable*>>();
    _listeners->push_back(listener);
}

void LateUpdateManager::UnSubscribe(IUpdateable* listener) {
    if (!_listeners) return;
    auto it = std::find(_listeners->begin(), _listeners->end(), listener);
    if (it == _listeners->end()) return;
    // Removing an entry below the one being called shifts that one down a slot; follow it, so the pass
    // neither calls it twice nor skips the entry under it.
    const size_t index = static_cast<size_t>(it - _listeners->begin());
    if (_dispatching && index < _cursor) --_cursor;
    _listeners->erase(it);
}

void LateUpdateManager::LateUpdate() {
    if (!_listeners) return;
    _dispatching = true;
    for (_cursor = _listeners->size(); _cursor-- > 0;) (*_listeners)[_cursor]->UpdateCallback();
    _dispatching = false;
}

}  // namespace Corvane::Common
