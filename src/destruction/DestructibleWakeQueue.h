// Spreads a long chain of castle pieces waking over several physics steps.
#pragma once

#include <cstddef>
#include <deque>

#include "engine/core/System.h"

namespace Engine {
class World;
}

namespace Corvane {

class DestructibleObjectElement;

/// A world system that bounds how many castle pieces start moving in one physics step. A hit wakes what rests
/// on the hit piece, and that wakes what rests on it in turn: a tower woken at its foot gives hundreds of new
/// moving bodies, and the step that meets them all at once pays for every new contact together. Pieces woken
/// through such a chain beyond the step's budget wait here and wake in order (first queued, first woken) just
/// before one of the next steps; pieces hit directly always wake at once, and count against the budget.
class DestructibleWakeQueue final : public Engine::System {
public:
    /// Pieces that may start moving in one physics step.
    static constexpr int kWakesPerStep = 150;

    /// The queue of `world`, created on first use.
    static DestructibleWakeQueue& Of(Engine::World& world);

    /// Runs after the components' fixed update (where blasts happen), before the physics step.
    int Priority() const override { return -110; }
    /// Wakes waiting pieces while the step's budget lasts, then opens the next step's budget.
    void FixedStep(Engine::World& world, float dt) override;

    /// True when one more piece may start moving in the coming step.
    bool HasBudget() const { return _woken < _budget; }
    /// Counts a piece that starts moving in the coming step.
    void CountWake() { ++_woken; }
    /// Queues `element`, to be woken by a later step with what rests on it; `byRV` as for Unfreeze.
    void Enqueue(DestructibleObjectElement& element, bool byRV);
    /// Sets the number of pieces that may start moving in one step (at least 1).
    void SetBudget(int wakesPerStep) { _budget = wakesPerStep < 1 ? 1 : wakesPerStep; }
    /// Pieces waiting to wake.
    size_t Pending() const { return _queue.size(); }

private:
    struct Entry {
        DestructibleObjectElement* element;
        int id;  ///< checked before use: the piece may have been destroyed with its level meanwhile
        bool byRV;
    };
    std::deque<Entry> _queue;
    int _budget = kWakesPerStep;
    int _woken = 0;
};

}  // namespace Corvane
