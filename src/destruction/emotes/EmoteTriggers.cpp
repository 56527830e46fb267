/*
 * Turns game happenings into the events the knights react to. Where a trigger needs services,
 * `InjectFields` fills them in and `Inject` then subscribes, so the two must run in that order. A
 * missing service leaves its trigger without that subscription, silent rather than failing. The
 * subscribed lambdas filter the happening and call `Fire`; they hold a raw `this`, so a trigger
 * must stay at its address while it listens. The miss count and the big-damage flag are the state
 * kept between happenings, and a level load resets both.
 */
#include "destruction/emotes/EmoteTriggers.h"

#include "destruction/ExplosiveBarrel.h"
#include "destruction/Knight.h"
#include "engine/di/Injector.h"
#include "game/GameManager.h"
#include "game/GameState.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/CannonController.h"
#include "shooting/Trajectory.h"

namespace Corvane {

namespace {
// Gives null when the manager, its current config or the emote part is absent. The conditional
// yields a temporary pointer, which the const reference keeps alive until the return.
std::shared_ptr<EmoteConfig> EmoteConfigOf(OmbrixABManager* abManager) {
    const auto& config = abManager ? abManager->GetCurrentConfig() : nullptr;
    return config ? config->emoteConfig : nullptr;
}
}  // namespace

void StartGameEventTrigger::InjectFields(Engine::Injector& in) { in.Optional(_gameManager); }
void StartGameEventTrigger::Inject() {
    if (_gameManager)
        _subscriptions += _gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState current) {
            // Reacts to the change only: a game already in Gameplay when the trigger is injected
            // raises nothing.
            if (current == GameState::Gameplay) Fire();
        });
}

void AimStartedTrigger::InjectFields(Engine::Injector& in) { in.Optional(_gameManager); }
void AimStartedTrigger::Inject() {
    if (_gameManager)
        _subscriptions += _gameManager->OnRoundStateChanged.Subscribe([this](RoundState, RoundState current) {
            if (current == RoundState::Aiming) Fire();
        });
}

void MissedEventTrigger::InjectFields(Engine::Injector& in) { in.Optional(_cannonController); }
void MissedEventTrigger::Inject() {
    if (_cannonController)
        _subscriptions += _cannonController->OnProjectileShoot.Subscribe([this](CannonBall*, const Trajectory& t) {
            // Judged from the trajectory handed over with the shot, so the event is raised when
            // the shot is announced, without waiting for an impact.
            if (t.IsMissed()) Fire();
        });
}

void MultipleMissTrigger::InjectFields(Engine::Injector& in) {
    in.Optional(_cannonController);
    in.Optional(_levelManager);
    in.Optional(_abManager);
}
void MultipleMissTrigger::Inject() {
    // Read once: the trigger keeps this config object even if the manager later switches to
    // another.
    _emoteConfig = EmoteConfigOf(_abManager);
    if (!_emoteConfig) return;
    if (_cannonController)
        _subscriptions += _cannonController->OnProjectileShoot.Subscribe(
            [this](CannonBall*, const Trajectory& t) { OnShot(t.IsMissed()); });
    if (_levelManager) _subscriptions += _levelManager->OnLevelLoaded.Subscribe([this](int) { OnLevelLoaded(); });
}
void MultipleMissTrigger::OnShot(bool missed) {
    ++_count;
    if (!missed) {
        _count = 0;
        return;
    }
    // Firing does not clear the count: with a threshold of 3, four misses in a row count 1, 2, 3,
    // 4 and fire on the third and the fourth.
    if (_emoteConfig && _count >= _emoteConfig->multipleMissTreshold) Fire();
}

void PerfectTrigger::InjectFields(Engine::Injector& in) { in.Optional(_cannonController); }
void PerfectTrigger::Inject() {
    if (_cannonController)
        _subscriptions += _cannonController->OnProjectileConfirmed.Subscribe([this](const Trajectory& t) {
            if (t.IsPerfect()) Fire();
        });
}

void BigDamageTrigger::InjectFields(Engine::Injector& in) {
    in.Optional(_levelManager);
    in.Optional(_abManager);
}
void BigDamageTrigger::Inject() {
    _emoteConfig = EmoteConfigOf(_abManager);
    if (!_emoteConfig || !_levelManager) return;
    _subscriptions += _levelManager->OnTargetObjectHealthChanged.Subscribe([this](float h) { OnHealthChanged(h); });
    _subscriptions += _levelManager->OnLevelLoaded.Subscribe([this](int) { OnLevelLoaded(); });
}
// The threshold itself counts: at 0.5, healths of 0.7, 0.5 and 0.3 fire once, at 0.5.
void BigDamageTrigger::OnHealthChanged(float health) {
    if (_triggered || !_emoteConfig || health > _emoteConfig->bigDamageTreshold) return;
    // Set before firing, so a listener that changes the health again cannot cause a second event.
    _triggered = true;
    Fire();
}

void KnightDiedEventTrigger::Inject() {
    _subscriptions += Knight::KnightDied.Subscribe([this](Knight* knight) { Fire(GameEventPayload(knight)); });
}

void AnyKnightDiedTrigger::Inject() {
    _subscriptions += Knight::KnightDied.Subscribe([this](Knight*) { Fire(); });
}

void TNTExplosionTrigger::Inject() {
    _subscriptions += ExplosiveBarrel::OnDirectExplosion.Subscribe([this] { Fire(); });
    _subscriptions += ExplosiveBarrel::OnTriggeredExplosion.Subscribe([this] { Fire(); });
    _subscriptions += ExplosiveBarrel::OnPerfectExplosion.Subscribe([this] { Fire(); });
}

void LevelCompletedTrigger::InjectFields(Engine::Injector& in) { in.Optional(_gameManager); }
void LevelCompletedTrigger::Inject() {
    if (_gameManager)
        _subscriptions += _gameManager->OnLevelCompleted.Subscribe([this](int, int stars, int, int, int) {
            if (stars > 0) Fire();
        });
}

void LevelFailedTrigger::InjectFields(Engine::Injector& in) { in.Optional(_gameManager); }
void LevelFailedTrigger::Inject() {
    if (_gameManager)
        _subscriptions += _gameManager->OnLevelCompleted.Subscribe([this](int, int stars, int, int, int) {
            // The exact complement of the test in `LevelCompletedTrigger` on the same game event,
            // so one level end passes only one of the two.
            if (stars <= 0) Fire();
        });
}

}  // namespace Corvane
