// Per-frame dispatcher for non-component objects and castle pieces: one engine Update drives thousands of them.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "common/update/IUpdateable.h"
#include "engine/core/Component.h"

namespace Corvane::Common {

/// Calls its listeners once per frame, newest first. Unsubscribing is deferred to the start of the next
/// frame, so listeners may unsubscribe themselves or others from inside UpdateCallback.
class UpdateManager : public Engine::Component {
public:
    /// Initial capacity of the listener list (pre-sized for the castle pieces).
    static constexpr size_t size = 6000;

    /// Appends `listener`; subscribing twice gives two calls per frame.
    void Subscribe(IUpdateable* listener);
    /// Queues every entry of `listener` for removal at the start of the next frame.
    void UnSubscribe(IUpdateable* listener);
    /// Number of entries, pending removals included (diagnostics and tests).
    size_t ListenerCount() const { return _listeners ? _listeners->size() : 0; }

    /// Removes pending listeners, then calls every listener from the last to the first.
    void Update() override;

private:
    std::unique_ptr<std::vector<IUpdateable*>> _listeners;
    std::unordered_set<IUpdateable*> _toRemove;
};

}  // namespace Corvane::Common
