// The triggers that turn game happenings into the events the knights react to, one service per event.
#pragma once

#include <memory>

#include "destruction/EmoteConfig.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class CannonController;
class GameManager;
class LevelManager;
class OmbrixABManager;

/// Holds the event a trigger raises and the subscriptions it made (removed with the trigger).
class GameEventTrigger : public Engine::Injectable {
public:
    /// Raises `evt` (which may be absent: the trigger then stays silent).
    explicit GameEventTrigger(std::shared_ptr<GameEventType> evt) : _event(std::move(evt)) {}
    /// The event it raises.
    const std::shared_ptr<GameEventType>& Event() const { return _event; }

protected:
    void Fire(const GameEventPayload& payload = {}) const {
        if (_event) _event->Raise(payload);
    }
    std::shared_ptr<GameEventType> _event;
    Engine::SubscriptionSet _subscriptions;
};

/// The game enters Gameplay.
class StartGameEventTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    GameManager* _gameManager = nullptr;
};

/// A round starts aiming (the knights taunt).
class AimStartedTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    GameManager* _gameManager = nullptr;
};

/// A shot leaves whose flight meets no castle piece.
class MissedEventTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    CannonController* _cannonController = nullptr;
};

/// Every further miss once `multipleMissTreshold` shots in a row have missed (a hit or a level load resets).
class MultipleMissTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    /// A shot left; `missed` when its flight meets nothing.
    void OnShot(bool missed);
    /// A level loaded.
    void OnLevelLoaded() { _count = 0; }

private:
    CannonController* _cannonController = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    std::shared_ptr<EmoteConfig> _emoteConfig;
    int _count = 0;
};

/// A perfect shot is confirmed.
class PerfectTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    CannonController* _cannonController = nullptr;
};

/// The castle's health first falls to `bigDamageTreshold` or below in a level.
class BigDamageTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    /// The castle's health changed.
    void OnHealthChanged(float health);
    /// A level loaded.
    void OnLevelLoaded() { _triggered = false; }

private:
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    std::shared_ptr<EmoteConfig> _emoteConfig;
    bool _triggered = false;
};

/// A knight dies (with the knight).
class KnightDiedEventTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void Inject() override;
};

/// A knight dies (without payload: the others mourn).
class AnyKnightDiedTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void Inject() override;
};

/// A barrel explodes, whatever set it off.
class TNTExplosionTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void Inject() override;
};

/// A level is completed with stars.
class LevelCompletedTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    GameManager* _gameManager = nullptr;
};

/// A level ends without stars.
class LevelFailedTrigger : public GameEventTrigger {
public:
    using GameEventTrigger::GameEventTrigger;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    GameManager* _gameManager = nullptr;
};

}  // namespace Corvane
