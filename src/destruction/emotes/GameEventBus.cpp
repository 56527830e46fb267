/*
 * Funnels many game events into one listener list, and picks the soldiers' attitude for a level. A
 * raised event reaches the bus through the listener added in the constructor, and `Raise` passes
 * it on together with its payload. The attitude side depends on the level number alone and keeps
 * its last choice until the next load.
 */
#include "destruction/emotes/GameEventBus.h"

#include <cstdint>
#include <cstdlib>

#include "engine/di/Injector.h"
#include "game/LevelManager.h"

namespace Corvane {

GameEventBus::GameEventBus(std::vector<std::shared_ptr<GameEventType>> allEvents) : _allEvents(std::move(allEvents)) {
    for (const std::shared_ptr<GameEventType>& evt : _allEvents) {
        if (!evt) continue;
        // The event stores this lambda, so capturing a shared pointer would make the event own
        // itself.
        std::weak_ptr<GameEventType> weak = evt;
        evt->AddListener(this, [this, weak](const GameEventPayload& payload) {
            if (std::shared_ptr<GameEventType> e = weak.lock()) Raise(e, payload);
        });
    }
}

GameEventBus::~GameEventBus() {
    // The listeners hold a raw `this`; left in place, they would call a destroyed bus.
    for (const std::shared_ptr<GameEventType>& evt : _allEvents)
        if (evt) evt->RemoveListener(this);
}

Engine::Subscription GameEventBus::AddAnyEventListener(AnyListener listener) {
    return _listeners.Subscribe(std::move(listener));
}

void GameEventBus::Raise(const std::shared_ptr<GameEventType>& evt, const GameEventPayload& payload) {
    _listeners.Raise(evt, payload);
}

// ---------------------------------------------------------------- AttitudeController

AttitudeController::AttitudeController(std::vector<std::shared_ptr<SoldierAttitude>> allAttitudes)
    : _allAttitudes(std::move(allAttitudes)) {}

void AttitudeController::InjectFields(Engine::Injector& in) { in.Optional(_levelManager); }

void AttitudeController::Inject() {
    if (!_levelManager) return;
    _levelLoaded = _levelManager->OnLevelLoaded.Subscribe([this](int level) { OnLevelLoaded(level); });
    if (_levelManager->loadedLevel > 0) OnLevelLoaded(_levelManager->loadedLevel);  // a level already in place
}

void AttitudeController::OnLevelLoaded(int levelNum) { _currentAttitude = AttitudeOf(levelNum); }

std::shared_ptr<SoldierAttitude> AttitudeController::AttitudeOf(int levelNum) const {
    if (_allAttitudes.empty()) return nullptr;
    // The hash read as a signed number and made non-negative (in 64 bits, so the most negative one works too).
    const int64_t h = std::llabs(static_cast<int64_t>(static_cast<int32_t>(_hashFunction.GetHash(levelNum))));
    // A hash of 0xFFFFFFFE reads as -2 and becomes 2, so five attitudes give index 2, where an
    // unsigned remainder would give 4. Adding, removing or reordering attitudes changes which
    // levels get which.
    return _allAttitudes[static_cast<size_t>(h % static_cast<int64_t>(_allAttitudes.size()))];
}

}  // namespace Corvane
