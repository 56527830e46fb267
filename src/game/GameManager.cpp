/*
 * Turns aim input and the reports of balls, castle and barrels into shots, round changes and the
 * win or loss of a level. Entering Gameplay resets the level's counters; a confirmed aim then
 * fires one ball or adds to a volley queue, and the next miss or end of movement either reopens
 * aiming or leads to FinishLevel. The handlers share _isWon and _isSkiping to discard late
 * reports. FinishLevel pays through LevelEnded, then opens a result view whose callback grants
 * more cannonballs or calls NotifyLevelComplete. Inject has to run first, as it caches the
 * configuration and subscribes the handlers.
 */
#include "game/GameManager.h"

#include <cmath>

#include "boosters/BoostersManager.h"
#include "boosters/IncrementalConfig.h"
#include "boosters/PerksManager.h"
#include "common/localization/LocalizationManager.h"
#include "common/vibration/VibrationManager.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/ExplosiveBarrel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/OmbrixMarketingConfig.h"
#include "game/config/GameConfig.h"
#include "progression/CurrencyManager.h"
#include "progression/SaveManager.h"
#include "shooting/BaseballInput.h"
#include "shooting/Cannon.h"
#include "shooting/CannonBall.h"
#include "shooting/CannonController.h"
#include "shooting/FrenzyManager.h"
#include "ui/FadeManager.h"
#include "ui/GameCompletedViewManager.h"
#include "ui/GameOverViewManager.h"

namespace Corvane {

void GameManager::InjectFields(Engine::Injector& in) {
    // Collaborators of features that a build or a scene may leave out are optional: without one, its
    // part of the flow is skipped (no prompt, no haptics, no frenzy). Coins and perks are always there.
    in.Optional(tapToContinue);
    in.Optional(gameOverView);
    in.Optional(levelCompletedView);
    in.Optional(_localizationManager);
    in.Optional(_boostersManager);
    in.Optional(_cannonController);
    in.Get(_levelManager);
    in.Get(_saveManager);
    in.Optional(_vibrationManager);
    in.Get(_currencyManager);
    in.Get(_perksManager);
    in.Get(_abManager);
    in.Optional(_frenzyManager);
    in.Get(marketingConfig);
}

void GameManager::Inject() {
    _config = _abManager->GetCurrentConfig();
    _starsConfig = _config ? _config->starsConfig : nullptr;
    _bonusCoinsPerk = _config && _config->incrementalConfig
                          ? _config->incrementalConfig->GetPerkConfig<BonusCoinsPerkConfig>()
                          : nullptr;
    if (_cannonController)
        _subscriptions += _cannonController->OnProjectileShoot.Subscribe(
            [this](CannonBall* ball, const Trajectory& trajectory) { OnProjectileShoot(ball, trajectory); });
    // The castle, ball and barrel events belong to their classes, not to one object, so these
    // subscriptions also serve the castles of later levels. The handlers capture this and must not
    // outlive the manager.
    _subscriptions += DestructibleObjectRoot::onObjectDestroyed.Subscribe(
        [this](DestructibleObjectRoot* root) { OnObjectDestroyed(root); });
    _subscriptions += DestructibleObjectRoot::onMovementEnded.Subscribe([this] { OnMovementEnded(); });
    _subscriptions += CannonBall::OnTargetHit.Subscribe(
        [this](CannonBall* ball, const Trajectory& trajectory) { OnTargetHit(ball, trajectory); });
    _subscriptions += CannonBall::OnTargetMissed.Subscribe([this](CannonBall* ball) { OnTargetMissed(ball); });
    _subscriptions += ExplosiveBarrel::OnPerfectExplosion.Subscribe([this] { OnPerfectHit(); });
    _subscriptions += _levelManager->OnLevelUnloading.Subscribe([this] { OnLevelUnloading(); });
    _subscriptions += _levelManager->OnLevelLoaded.Subscribe([this](int level) { OnLevelLoaded(level); });
    // Broken level content never ends the run: the player is put back in the menu.
    _subscriptions += _levelManager->OnLevelLoadFailed.Subscribe([this](const std::string&) {
        ChangeGameState(GameState::Menu);
    });
    _subscriptions += BaseballInput::On2DInputConfirmed.Subscribe([this](float x, float y) { On2DInputConfirmed(x, y); });
    RefreshPerks();
}

GameManager::~GameManager() { _delayedAim.Kill(); }

// The value is stored unclamped and announced even when unchanged. The round-end checks use > 0
// and <= 0, so a negative count acts as empty.
void GameManager::SetCannonballsRemainingCount(int value) {
    _cannonballsRemainingCount = value;
    OnBulletCountChanged(value);
}

// ---------------------------------------------------------------- state machines

void GameManager::ChangeGameState(GameState newState) {
    if (newState == gameState) return;
    const GameState previous = gameState;
    // Stored before StartLevel, so the events raised there already find gameState at Gameplay. As
    // an equal state is ignored above, restarting a level means passing through Menu or GameOver
    // first.
    gameState = newState;
    if (newState == GameState::Gameplay) StartLevel();
    OnGameStateChanged(previous, newState);
}

void GameManager::ChangeRoundState(RoundState newState) {
    const RoundState previous = roundState;
    roundState = newState;
    OnRoundStateChanged(previous, newState);
    // Emptied after the event, so listeners to the change to Aiming can still read the last
    // volley. Simulation leaves the queue alone, which keeps the aim points handed to ShootFrenzy
    // in place.
    if (newState == RoundState::Aiming) multishotInputQueue.clear();
}

void GameManager::ChangeMenuState(MenuState newState) {
    const MenuState previous = menuState;
    menuState = newState;
    OnMenuStateChanged(previous, newState);
}

void GameManager::StartLevel() {
    // The budget is read for LevelManager's loadedLevel, so the level has to be loaded before
    // Gameplay is entered. With star1 = 8 the player starts with 8 balls.
    cannonballsForStars = _levelManager->GetCannonballsCount();
    SetCannonballsRemainingCount(cannonballsForStars.star1);
    _cannonballsShootCount = 0;
    _isWon = false;
    _isSkiping = false;
    _isReviveUsed = false;
    coinsGained = 0;
    _levelManager->InitBarrels();
    OnLevelStarted(_levelManager->loadedLevel);
    _perfectHits = 0;
    RefreshPerks();
    ChangeRoundState(RoundState::Aiming);
    ChangeMenuState(MenuState::None);
}

// The perk value is a percentage: 25 gives 25 x 0.01 + 1 = 1.25. Without a perk configuration the
// multiplier stays 1.
void GameManager::RefreshPerks() {
    _coinsMultiplier = 1.0f;
    if (_bonusCoinsPerk) _coinsMultiplier = _perksManager->GetPerkValue(*_bonusCoinsPerk) * 0.01f + 1.0f;
}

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
    // After a rewarded revive the round stays in Revive until the timer fires, so OnTargetMissed
    // goes on ignoring misses reported during that half second.
    _delayedAim = Engine::TweenManager::Of(*world).DelayedCall(kDelayedAimSeconds, [this] { StartAiming(); });
}

void GameManager::AnnounceSkipLevel() { _isSkiping = true; }

// Passing isForAd as true gets past the guard in FinishLevel that drops ordinary endings once a
// skip is announced, and fixes the result at one star.
void GameManager::SkipLevel() {
    if (roundState != RoundState::Simulation) ChangeRoundState(RoundState::Simulation);
    FinishLevel(true, true);
}

// ---------------------------------------------------------------- level end

int GameManager::GetAchievedStars() const {
    if (!_isWon) return 0;
    if (!_starsConfig) return 1;
    // The three-star limit is tested first. With star3 = 3 and star2 = 5, 3 shots earn three
    // stars, 4 or 5 earn two, and 6 earn one.
    if (_cannonballsShootCount <= cannonballsForStars.star3) return 3;
    if (_cannonballsShootCount <= cannonballsForStars.star2) return 2;
    return 1;
}

int GameManager::DestructionScore() const {
    const DestructibleObjectRoot* castle = _levelManager->targetObject;
    // A level without a castle root has nothing destroyed.
    return castle ? static_cast<int>((1.0f - castle->Health()) * 100.0f) : 0;
}

void GameManager::FinishLevel(bool isSucceded, bool isForAd) {
    if (_isSkiping && !isForAd) return;  // a skip in progress owns the ending
    // A win is sticky: once the castle has fallen, a later call with isSucceded false still takes
    // the winning branch. GetAchievedStars below depends on this being set, or it returns 0.
    _isWon = _isWon || isSucceded;
    const int currentLevel = _levelManager->loadedLevel;
    const int stars = isForAd ? 1 : GetAchievedStars();
    // Runs before a view opens, so coinsGained is settled when NotifyLevelComplete reports it. A
    // loss passes through here too, with zero coins.
    LevelEnded(isSucceded, currentLevel);
    if (_isWon) {
        _saveManager->SetLevelPassed(currentLevel);
        if (_starsConfig) {
            _saveManager->SetLevelStars(currentLevel, stars);
            _saveManager->AddStarsCollected(stars);
        }
        ShowLevelCompleted(stars);
        return;
    }
    // Entering Revive before the view opens makes OnTargetMissed ignore balls still in the air,
    // which could otherwise end the level again during the offer.
    ChangeRoundState(RoundState::Revive);
    const int destructionScore = DestructionScore();
    if (!gameOverView) return;
    gameOverView->Show(
        [this, destructionScore, stars, currentLevel](bool watched) {
            if (watched) {
                _isReviveUsed = true;
                DelayedAim();
                SetCannonballsRemainingCount(_cannonballsRemainingCount + (_config ? _config->bulletsForRewarded : 0));
                return;
            }
            _isReviveUsed = false;
            _saveManager->SetCurrentHighscore(std::max(_saveManager->CurrentHighscore(), destructionScore));
            NotifyLevelComplete(stars, currentLevel);
        },
        destructionScore, _isReviveUsed);
}

void GameManager::LevelEnded(bool isSucceded, int level) {
    // Cleared first, so a loss or a missing booster configuration reports zero and not the
    // previous pay. The rounding below matters because a float holds 1.15 slightly too low: 100
    // base coins come to just under 115, which rounds to 115 but would truncate to 114.
    coinsGained = 0;
    if (isSucceded && _config && _config->boostersConfig) {
        const int base = _levelManager->IsBossLevel() ? _config->boostersConfig->m_BossCoinGain
                                                      : _config->boostersConfig->baseCoinGain;
        // The bonus-coins perk is sold as "more coins per level": the payment carries its multiplier.
        coinsGained = static_cast<int>(std::lround(static_cast<double>(base) * _coinsMultiplier));
        _currencyManager->ChangeCurrency(coinsGained);
    }
    OnLevelEnded(level, coinsGained, isSucceded);
}

void GameManager::ShowLevelCompleted(int collectedStars) {
    Engine::Log::Info("show level complete");
    if (!levelCompletedView) return;
    // Captured by value, so the completion names this level even if loadedLevel has changed before
    // the view answers.
    const int level = _levelManager->loadedLevel;
    levelCompletedView->Show(
        [this, collectedStars, level](bool watched) {
            Engine::Log::Info(std::string("levelCompletedView ad watch: ") + (watched ? "True" : "False"));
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

bool GameManager::FrenzyActive() const { return _frenzyManager && _frenzyManager->IsFrenzyActive(); }

void GameManager::On2DInputConfirmed(float offsetX, float offsetY) {
    Cannon* cannon = _cannonController ? _cannonController->cannon : nullptr;
    const bool frenzy = _config && _config->frenzyConfig && FrenzyActive();
    std::shared_ptr<MultishotBoosterItem> multishot =
        _boostersManager ? std::dynamic_pointer_cast<MultishotBoosterItem>(_boostersManager->activeBooster()) : nullptr;
    if (frenzy || multishot) {
        // Frenzy decides the volley size when a multishot booster is active as well. For a size of
        // 3, the first two inputs return below with 1 and 2 points queued, and the third fires
        // them all.
        const size_t needed = static_cast<size_t>(frenzy ? _config->frenzyConfig->frenzyCannonballs : multishot->cannonballs);
        if (_frenzyManager) _frenzyManager->OnFrenzyTargetSelected();
        multishotInputQueue.push_back(ShootInputData{offsetX, offsetY});
        if (multishotInputQueue.size() < needed) return;  // the round stays in aiming for the next target
        _frenzyCannonballsMissed = 0;
        // Both volley counters are set before ShootFrenzy, so a miss reported during that call
        // already counts against the new volley.
        _volleyCannonballs = static_cast<int>(needed);
        if (_frenzyManager) _frenzyManager->OnFrenzyCharging();
        if (cannon) cannon->ShootFrenzy(multishotInputQueue);
        ChangeRoundState(RoundState::Simulation);
        return;
    }
    // Zero marks a single shot, so OnTargetMissed lets the first miss end the round instead of
    // waiting for more balls.
    _volleyCannonballs = 0;
    if (cannon) cannon->Shoot(offsetX, offsetY);
    // In machine-gun mode the round stays in aiming, so the player keeps firing.
    if (!marketingConfig->machinegunMode) ChangeRoundState(RoundState::Simulation);
}

void GameManager::OnProjectileShoot(CannonBall*, const Trajectory&) {
    if (FrenzyActive() || marketingConfig->machinegunMode) return;  // free shots do not count for stars
    ++_cannonballsShootCount;
    SetCannonballsRemainingCount(_cannonballsRemainingCount - 1);
}

void GameManager::OnTargetHit(CannonBall*, const Trajectory&) {
    if (_vibrationManager) _vibrationManager->Haptic(Engine::HapticType::HeavyImpact);
}

void GameManager::OnTargetMissed(CannonBall*) {
    // A ball of the shot that felled the castle may pass it afterwards: the level is won and waits for the
    // tap, so the miss neither loses it nor aims again.
    if (_isWon || _isSkiping) return;
    // A miss while the revive is on offer or after the level ended belongs to a round already over.
    if (gameState != GameState::Gameplay || roundState == RoundState::Revive) return;
    // Only a volley's last counted miss ends the round, for a frenzy volley and a multishot one alike: each of
    // its balls reports its own miss, and the first used to end the round (or the level) while the others
    // still flew.
    if (_volleyCannonballs > 1 && ++_frenzyCannonballsMissed < _volleyCannonballs) return;
    // A volley of 3 gets here on its third miss. With no balls left the loss comes at once,
    // whereas OnMovementEnded asks for a tap first.
    if (_cannonballsRemainingCount <= 0)
        FinishLevel(false, false);
    else
        ChangeRoundState(RoundState::Aiming);
}

void GameManager::OnPerfectHit() { ++_perfectHits; }

void GameManager::OnMovementEnded() {
    if (_isWon || _isSkiping) return;
    if (_cannonballsRemainingCount > 0) {
        // Something else may return the round to Aiming while the prompt waits. StartAiming then
        // does nothing, where ChangeRoundState would raise the event again and empty a volley
        // being collected.
        if (_config && _config->tapToContinueAfterShot)
            WaitForTap([this] { StartAiming(); });
        else
            ChangeRoundState(RoundState::Aiming);
        return;
    }
    // A skip announced while the prompt is open still takes over, because FinishLevel tests
    // _isSkiping again on the tap.
    WaitForTap([this] { FinishLevel(false, false); });
}

void GameManager::OnObjectDestroyed(DestructibleObjectRoot*) {
    if (_isSkiping) return;
    OnTargetDestroyed();
    // A miss or the end of movement may already have reopened aiming when the castle reports its
    // fall, so the round is taken out of Aiming again.
    if (roundState != RoundState::Simulation) ChangeRoundState(RoundState::Simulation);
    WaitForTap([this] { FinishLevel(true, false); });
    // Won now, before the tap, so later settling of this level no longer returns to aiming.
    _isWon = true;
}

// A finished load leads to the menu, and Gameplay has to be entered separately. If the state is
// already Menu, no event is raised.
void GameManager::OnLevelLoaded(int) { ChangeGameState(GameState::Menu); }

void GameManager::OnLevelUnloading() {
    if (roundState == RoundState::Aiming) ChangeRoundState(RoundState::Simulation);
}

void GameManager::WaitForTap(std::function<void()> continuation) {
    if (!tapToContinue) return;
    const std::string text = _localizationManager ? _localizationManager->GetLocalizedText(LOC_TAP_TO_CONTINUE)
                                                  : std::string(LOC_TAP_TO_CONTINUE);
    tapToContinue->WaitForTap(std::move(continuation), text, 0.0f, 0.3f);
}

}  // namespace Corvane
