#include "game/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "progression/SaveManager.h"
#include "ui/FadeManager.h"
#include "ui/GameCompletedViewManager.h"

namespace Corvane {

void GameManager::InjectFields(Engine::Injector& in) {
    in.Optional(tapToContinue);
    in.Optional(levelCompletedView);
    in.Get(_levelManager);
    in.Get(_saveManager);
    in.Get(_abManager);
    in.Get(marketingConfig);
}

void GameManager::Inject() {
    _config = _abManager->GetCurrentConfig();
    _starsConfig = _config ? _config->starsConfig : nullptr;
    _subscriptions += _levelManager->OnLevelUnloading.Subscribe([this] { OnLevelUnloading(); });
    _subscriptions += _levelManager->OnLevelLoaded.Subscribe([this](int level) { OnLevelLoaded(level); });
    RefreshPerks();
}

GameManager::~GameManager() { _delayedAim.Kill(); }

void GameManager::SetCannonballsRemainingCount(int value) {
    _cannonballsRemainingCount = value;
    OnBulletCountChanged(value);
}

// ---------------------------------------------------------------- state machines

void GameManager::ChangeGameState(GameState newState) {
    if (newState == gameState) return;
    const GameState previous = gameState;
    gameState = newState;
    if (newState == GameState::Gameplay) StartLevel();
    OnGameStateChanged(previous, newState);
}

void GameManager::ChangeRoundState(RoundState newState) {
    const RoundState previous = roundState;
    roundState = newState;
    OnRoundStateChanged(previous, newState);
    if (newState == RoundState::Aiming) multishotInputQueue.clear();
}

void GameManager::ChangeMenuState(MenuState newState) {
    const MenuState previous = menuState;
    menuState = newState;
    OnMenuStateChanged(previous, newState);
}

void GameManager::StartLevel() {
    cannonballsForStars = _levelManager->GetCannonballsCount();
    SetCannonballsRemainingCount(cannonballsForStars.star1);
    _cannonballsShootCount = 0;
    _isWon = false;
    _isSkiping = false;
    _isReviveUsed = false;
    coinsGained = 0;
    OnLevelStarted(_levelManager->loadedLevel);
    _perfectHits = 0;
    RefreshPerks();
    ChangeRoundState(RoundState::Aiming);
    ChangeMenuState(MenuState::None);
}

void GameManager::RefreshPerks() { _coinsMultiplier = 1.0f; }

void GameManager::ForceAiming() {
    ForceAim();
    StartAiming();
}

void GameManager::StartAiming() {
    if (roundState != RoundState::Aiming) ChangeRoundState(RoundState::Aiming);
}

void GameManager::DelayedAim() {
    Engine::World* world = Engine::World::Current();
    if (!world) return;
    _delayedAim = Engine::TweenManager::Of(*world).DelayedCall(kDelayedAimSeconds, [this] { StartAiming(); });
}

void GameManager::AnnounceSkipLevel() { _isSkiping = true; }

void GameManager::SkipLevel() {
    if (roundState != RoundState::Simulation) ChangeRoundState(RoundState::Simulation);
    FinishLevel(true, true);
}

// ---------------------------------------------------------------- level end

int GameManager::GetAchievedStars() const {
    if (!_isWon) return 0;
    if (!_starsConfig) return 1;
    if (_cannonballsShootCount <= cannonballsForStars.star3) return 3;
    if (_cannonballsShootCount <= cannonballsForStars.star2) return 2;
    return 1;
}

int GameManager::DestructionScore() const { return 0; }

void GameManager::FinishLevel(bool isSucceded, bool isForAd) {
    if (_isSkiping && !isForAd) return;  // a skip in progress owns the ending
    _isWon = _isWon || isSucceded;
    const int currentLevel = _levelManager->loadedLevel;
    const int stars = isForAd ? 1 : GetAchievedStars();
    LevelEnded(isSucceded, currentLevel);
    if (_isWon) {
        _saveManager->SetLevelPassed(currentLevel);
        if (_starsConfig) {
            _saveManager->SetLevelStars(currentLevel, stars);
            _saveManager->SetStarsCollected(_saveManager->StarsCollected() + stars);
        }
        ShowLevelCompleted(stars);
        return;
    }
    ChangeRoundState(RoundState::Revive);
}

void GameManager::LevelEnded(bool isSucceded, int level) {
    coinsGained = 0;
    OnLevelEnded(level, coinsGained, isSucceded);
}

void GameManager::ShowLevelCompleted(int collectedStars) {
    Engine::Log::Error("show level complete");
    if (!levelCompletedView) return;
    const int level = _levelManager->loadedLevel;
    levelCompletedView->Show(
        [this, collectedStars, level](bool watched) {
            Engine::Log::Error(std::string("levelCompletedView ad watch: ") + (watched ? "True" : "False"));
            _isReviveUsed = watched;
            if (!watched) {
                NotifyLevelComplete(collectedStars, level);
                return;
            }
            ChangeRoundState(RoundState::Aiming);
            SetCannonballsRemainingCount(_cannonballsRemainingCount + (_config ? _config->bulletsForRewarded : 0));
        },
        level, _isReviveUsed, collectedStars);
}

void GameManager::NotifyLevelComplete(int stars, int currentLevel) {
    LastCompletedLevel = currentLevel;
    OnLevelCompleted(currentLevel, stars, DestructionScore(), coinsGained, _perfectHits);
    ChangeGameState(GameState::GameOver);
}

// ---------------------------------------------------------------- handlers

bool GameManager::FrenzyActive() const { return false; }

void GameManager::OnProjectileShoot(CannonBall*, const Trajectory&) {
    if (FrenzyActive() || marketingConfig->machinegunMode) return;  // free shots do not count for stars
    ++_cannonballsShootCount;
    SetCannonballsRemainingCount(_cannonballsRemainingCount - 1);
}

void GameManager::OnTargetMissed(CannonBall*) {
    if (FrenzyActive() && _config && _config->frenzyConfig) {
        // Only the volley's last counted miss ends the round.
        if (++_frenzyCannonballsMissed < _config->frenzyConfig->frenzyCannonballs) return;
    }
    if (_cannonballsRemainingCount <= 0)
        FinishLevel(false, false);
    else
        ChangeRoundState(RoundState::Aiming);
}

void GameManager::OnPerfectHit() { ++_perfectHits; }

void GameManager::OnMovementEnded() {
    if (_isWon || _isSkiping) return;
    if (_cannonballsRemainingCount > 0) {
        if (_config && _config->tapToContinueAfterShot)
            WaitForTap([this] { StartAiming(); });
        else
            ChangeRoundState(RoundState::Aiming);
        return;
    }
    WaitForTap([this] { FinishLevel(false, false); });
}

void GameManager::OnObjectDestroyed(DestructibleObjectRoot*) {
    if (_isSkiping) return;
    OnTargetDestroyed();
    if (roundState != RoundState::Simulation) ChangeRoundState(RoundState::Simulation);
    WaitForTap([this] { FinishLevel(true, false); });
    // Won now, before the tap, so later settling of this level no longer returns to aiming.
    _isWon = true;
}

void GameManager::OnLevelLoaded(int) { ChangeGameState(GameState::Menu); }

void GameManager::OnLevelUnloading() {
    if (roundState == RoundState::Aiming) ChangeRoundState(RoundState::Simulation);
}

void GameManager::WaitForTap(std::function<void()> continuation) {
    if (tapToContinue) tapToContinue->WaitForTap(std::move(continuation), LOC_TAP_TO_CONTINUE, 0.0f, 0.3f);
}

}  // namespace Corvane
