// One place to hear every game event the knights react to, and the soldiers' attitude of the level.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/hash/XXHash.h"
#include "destruction/EmoteConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class LevelManager;

/// Relays every event of `allEvents` to its own listeners with the event and its payload. It adds one
/// listener to each event asset when built and removes them when it goes (the assets outlive it).
class GameEventBus {
public:
    using AnyListener = std::function<void(const std::shared_ptr<GameEventType>&, const GameEventPayload&)>;

    /// Listens to every event of `allEvents`.
    explicit GameEventBus(std::vector<std::shared_ptr<GameEventType>> allEvents);
    ~GameEventBus();
    GameEventBus(const GameEventBus&) = delete;
    GameEventBus& operator=(const GameEventBus&) = delete;

    /// Adds a listener of every event (called in the order added); it stays while the handle lives.
    [[nodiscard]] Engine::Subscription AddAnyEventListener(AnyListener listener);
    /// Removes the listener of `handle` (safe when the bus went first).
    static void RemoveAnyEventListener(Engine::Subscription& handle) { handle.Reset(); }
    /// Calls every listener with `evt` and `payload`.
    void Raise(const std::shared_ptr<GameEventType>& evt, const GameEventPayload& payload);
    /// Live listeners.
    size_t ListenerCount() const { return _listeners.Count(); }
    /// The bubbles' own generator (delays and emoji picks), so reactions never shift the game's draws.
    Engine::Rng& Random() { return _random; }

private:
    std::vector<std::shared_ptr<GameEventType>> _allEvents;
    Engine::Event<const std::shared_ptr<GameEventType>&, const GameEventPayload&> _listeners;
    Engine::Rng _random{0xe307e5ULL};
};

/// Picks the soldiers' attitude of each level: XXH32 (seed 4) of the level number chooses one of
/// `allAttitudes`, so a level always gets the same one.
class AttitudeController : public Engine::Injectable {
public:
    explicit AttitudeController(std::vector<std::shared_ptr<SoldierAttitude>> allAttitudes);

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

    /// The attitude of the loaded level (none before the first load or without attitudes).
    const std::shared_ptr<SoldierAttitude>& CurrentAttitude() const { return _currentAttitude; }
    /// Chooses the attitude of level `levelNum`.
    void OnLevelLoaded(int levelNum);
    /// The attitude level `levelNum` gets (none without attitudes).
    std::shared_ptr<SoldierAttitude> AttitudeOf(int levelNum) const;

private:
    std::vector<std::shared_ptr<SoldierAttitude>> _allAttitudes;
    std::shared_ptr<SoldierAttitude> _currentAttitude;
    XXHash _hashFunction{4};
    LevelManager* _levelManager = nullptr;
    Engine::Subscription _levelLoaded;
};

}  // namespace Corvane
