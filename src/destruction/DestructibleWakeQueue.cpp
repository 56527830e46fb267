#include "destruction/DestructibleWakeQueue.h"

#include "destruction/DestructibleObjectElement.h"
#include "engine/core/World.h"

namespace Corvane {

DestructibleWakeQueue& DestructibleWakeQueue::Of(Engine::World& world) {
    if (auto* queue = world.GetSystem<DestructibleWakeQueue>()) return *queue;
    return world.AddSystem<DestructibleWakeQueue>();
}

void DestructibleWakeQueue::Enqueue(DestructibleObjectElement& element, bool byRV) {
    _queue.push_back(Entry{&element, element.GetInstanceID(), byRV});
}

void DestructibleWakeQueue::FixedStep(Engine::World& /*world*/, float /*dt*/) {
    // A woken piece may queue more (what rests on it) at the back: they wait for the next step once the budget
    // is spent, so the queue never runs away within one step.
    while (!_queue.empty() && HasBudget()) {
        const Entry entry = _queue.front();
        _queue.pop_front();
        if (Engine::Object::FindById(entry.id) != entry.element) continue;
        entry.element->WakeQueued(entry.byRV);
    }
    _woken = 0;
}

}  // namespace Corvane
