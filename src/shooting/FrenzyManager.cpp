/*
 * Keeps the frenzy gauge and derives the ready state from it. Damage raises the gauge through
 * SetFrenzyGauge, StartFrenzy sets the active flag, each picked target lowers the gauge, and the
 * next return to aiming ends the frenzy. Inject must run first, since it caches the config and
 * subscribes.
 */
#include "shooting/FrenzyManager.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/FrenzyConfig.h"
#include "shooting/Trajectory.h"

namespace Corvane {

void FrenzyManager::InjectFields(Engine::Injector& in) {
    in.Get(_levelManager);
    in.Get(_abManager);
    in.Get(_gameManager);
}

void FrenzyManager::Inject() {
    const GameConfig* config = _abManager->GetCurrentConfig().get();
    _frenzyConfig = config ? config->frenzyConfig.get() : nullptr;
    _enabled = _frenzyConfig && !config->boostersConfig;
    if (!_enabled) return;
    // Announced explicitly, because SetFrenzyGauge raises OnFrenzyReady only when the ready state
    // flips.
    SetFrenzyReady(false);
    _subscriptions += _gameManager->OnRoundStateChanged.Subscribe(
        [this](RoundState previous, RoundState next) { RoundStateChanged(previous, next); });
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe(
        [this](GameState previous, GameState next) { GameStateChanged(previous, next); });
    _subscriptions += _levelManager->OnTargetDamageDealt.Subscribe([this] { TargetDamageDealt(); });
    SetFrenzyGauge(0.0f);
}

void FrenzyManager::SetFrenzyGauge(float value) {
    _gauge = std::clamp(value, 0.0f, 1.0f);
    OnFrenzyProgress(_gauge);
    // Ready switches on at 1 and off only at 0, so a half-spent gauge stays ready. The exact
    // comparison works because the clamp yields exactly 0.
    if (_ready && _gauge == 0.0f)
        SetFrenzyReady(false);
    else if (!_ready && _gauge >= 1.0f)
        SetFrenzyReady(true);
}

void FrenzyManager::SetFrenzyReady(bool value) {
    _ready = value;
    OnFrenzyReady(value);
}

void FrenzyManager::OnFrenzyTargetSelected() {
    if (_frenzyConfig && _frenzyConfig->frenzyCannonballs > 0)
        SetFrenzyGauge(_gauge - 1.01f / static_cast<float>(_frenzyConfig->frenzyCannonballs));
    OnFrenzyTargetPicked();
}

Engine::Coroutine FrenzyManager::UseFrenzy(float time) {
    co_await Engine::WaitForSeconds(time);
    StartFrenzy();
}

void FrenzyManager::StartFrenzy() {
    _active = true;
    OnFrenzyStarted();
}

void FrenzyManager::CancelFrenzy() {
    SetFrenzyGauge(1.0f);
    OnFrenzyCancelled();
}

void FrenzyManager::TargetDamageDealt() {
    if (_active || !_frenzyConfig) return;
    SetFrenzyGauge(_gauge + _frenzyConfig->baseFrenzyPerBrick * _frenzyConfig->frenzyMultiplierPerDamage);
}

void FrenzyManager::RoundStateChanged(RoundState, RoundState next) {
    if (next != RoundState::Aiming || !_active) return;
    // Raised before the flag drops, so listeners still see IsFrenzyActive() as true.
    OnFrenzyEnded();
    _active = false;
}

void FrenzyManager::GameStateChanged(GameState, GameState next) {
    // Still ready while active means the targets have not yet used up the gauge.
    if (next == GameState::GameOver && _active && _ready) CancelFrenzy();
}

}  // namespace Corvane
