// Second per-frame dispatcher, run after every ordinary per-frame call of the frame.
#pragma once

#include <memory>
#include <vector>

#include "common/update/IUpdateable.h"
#include "engine/core/Component.h"

namespace Corvane::Common {

/// Calls its listeners in LateUpdate, newest first. Unlike UpdateManager it removes listeners at once.
class LateUpdateManager : public Engine::Component {
public:
    /// Appends `listener` (the list is created on first use).
    void Subscribe(IUpdateable* listener);
    /// Removes the first entry of `listener`, now.
    void UnSubscribe(IUpdateable* listener);
    /// Number of entries.
    size_t ListenerCount() const { return _listeners ? _listeners->size() : 0; }

    /// Calls every listener from the last to the first.
    void LateUpdate() override;

private:
    std::unique_ptr<std::vector<IUpdateable*>> _listeners;
    size_t _cursor = 0;  ///< index being called during a pass
    bool _dispatching = false;
};

}  // namespace Corvane::Common
