// The frenzy mode: the gauge that destruction fills, the ready, active and volley states, and their events.
#pragma once

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "game/GameState.h"

namespace Corvane {

class GameManager;
class LevelManager;
class OmbrixABManager;
struct FrenzyConfig;
struct Trajectory;

/// Single service of the game scene. Frenzy runs when the configuration has a frenzy config and no
/// boosters config. Frames in which the castle loses pieces fill the gauge; a full gauge is "ready"; the
/// button starts a frenzy (UseFrenzy), whose taps each spend 1.01 / frenzyCannonballs of the gauge; the
/// round's return to aiming after the volley ends it. A game over while targets are still being chosen
/// cancels it and refills the gauge.
class FrenzyManager : public Engine::Injectable {
public:
    /// A frenzy began.
    Engine::Event<> OnFrenzyStarted;
    /// The volley was fired (raised by the cannon), with the trajectory of each cannonball.
    Engine::Event<const std::vector<Trajectory>&> OnFrenzyShoot;
    /// The round after a frenzy volley returned to aiming.
    Engine::Event<> OnFrenzyEnded;
    /// The gauge changed (0..1).
    Engine::Event<float> OnFrenzyProgress;
    /// The gauge became full (true) or empty (false); also raised for the onboarding.
    Engine::Event<bool> OnFrenzyReady;
    /// A volley target was tapped.
    Engine::Event<> OnFrenzyTargetPicked;
    /// A complete volley is about to be fired.
    Engine::Event<> OnFrenzyCharging;
    /// The level ended during an unfinished frenzy.
    Engine::Event<> OnFrenzyCancelled;

    void InjectFields(Engine::Injector& in) override;
    /// Caches the frenzy config; when frenzy runs, subscribes to the game and empties the gauge.
    void Inject() override;

    /// True when this configuration plays frenzy (a frenzy config and no boosters config).
    bool IsFrenzyEnabled() const { return _enabled; }
    /// The gauge, 0..1.
    float FrenzyGauge() const { return _gauge; }
    /// Sets the gauge (clamped), raises OnFrenzyProgress and updates the ready state.
    void SetFrenzyGauge(float value);
    /// True while the gauge is full (until the volley's targets spend it).
    bool FrenzyReady() const { return _ready; }
    /// Sets the ready state and raises OnFrenzyReady.
    void SetFrenzyReady(bool value);
    /// True while a frenzy runs (its shots are free, aiming is by taps).
    bool IsFrenzyActive() const { return _active; }

    /// One volley input was given (frenzy or multishot booster): spends its share of the gauge.
    void OnFrenzyTargetSelected();
    /// Waits `time` seconds, then starts the frenzy (run it on the component that asked).
    Engine::Coroutine UseFrenzy(float time);
    /// Starts the frenzy now: active, OnFrenzyStarted.
    void StartFrenzy();
    /// A complete volley is about to be fired.
    void ShootFrenzy() { OnFrenzyCharging(); }
    /// The level ended while targets were being chosen: a full gauge again, OnFrenzyCancelled.
    void CancelFrenzy();
    /// Shows the onboarding of the button: OnFrenzyReady(true) without touching the gauge.
    void LaunchFrenzyOnBoarding() { OnFrenzyReady(true); }

    /// The castle lost pieces this frame: fills the gauge (not during a frenzy).
    void TargetDamageDealt();
    /// Ends a frenzy when the round returns to aiming.
    void RoundStateChanged(RoundState previous, RoundState next);
    /// Cancels an unfinished frenzy at game over.
    void GameStateChanged(GameState previous, GameState next);

private:
    LevelManager* _levelManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    GameManager* _gameManager = nullptr;
    const FrenzyConfig* _frenzyConfig = nullptr;
    bool _enabled = false;
    float _gauge = 0.0f;
    bool _ready = false;
    bool _active = false;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
