// The hub of play: game, round and menu state machines, shots and cannonballs, wins, losses, stars, coins.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/tween/Tween.h"
#include "game/CannonballsCount.h"
#include "game/GameState.h"
#include "shooting/ShootInputData.h"

namespace Corvane {

class BoostersManager;
class CannonBall;
class CannonController;
class CurrencyManager;
class DestructibleObjectRoot;
class FrenzyManager;
class GameConfig;
class LevelManager;
class OmbrixABManager;
class OmbrixMarketingConfig;
class PerksManager;
class SaveManager;
class VibrationManager;
struct BonusCoinsPerkConfig;
struct StarsConfig;
struct Trajectory;
namespace Common {
class LocalizationManager;
}
namespace UI {
class FadeManager;
class GameCompletedViewManager;
class GameOverViewManager;
}  // namespace UI

/// Single service of the game scenes. It decides, from the notifications of the aim input, the cannon, the
/// cannonballs, the castle root and the barrels, when the player may aim again, when a level is won or lost,
/// how many cannonballs remain, how many stars were earned and how many coins are paid. Every other
/// subsystem follows it through its events. Late or duplicate round-end notifications are absorbed by the
/// per-level flags.
class GameManager : public Engine::Injectable {
public:
    /// A queued volley aim point (screen pixels).
    using ShootInputData = Corvane::ShootInputData;
    /// Localization key of the tap prompt.
    static constexpr const char* LOC_TAP_TO_CONTINUE = "LOC_TAP_TO_CONTINUE";
    /// Seconds before a rewarded revive returns to aiming.
    static constexpr float kDelayedAimSeconds = 0.5f;

    // --- events (raising with no listener is harmless) ---
    /// At the end of every effective ChangeGameState: previous, new.
    Engine::Event<GameState, GameState> OnGameStateChanged;
    /// On every ChangeRoundState, also to the same state: previous, new.
    Engine::Event<RoundState, RoundState> OnRoundStateChanged;
    /// On every ChangeMenuState: previous, new.
    Engine::Event<MenuState, MenuState> OnMenuStateChanged;
    /// Remaining cannonballs, at level start, every counted shot and every rewarded refill.
    Engine::Event<int> OnBulletCountChanged;
    /// On entering Gameplay, after the counters are reset and the barrels initialised: level number.
    Engine::Event<int> OnLevelStarted;
    /// In every FinishLevel that is not ignored, before the screens: level, coins paid, succeeded.
    Engine::Event<int, int, bool> OnLevelEnded;
    /// Just before GameOver: level, stars (0 for a finally lost level), destruction percent, coins gained,
    /// perfect hits.
    Engine::Event<int, int, int, int, int> OnLevelCompleted;
    /// The castle reported itself destroyed.
    Engine::Event<> OnTargetDestroyed;
    /// ForceAiming was called: the castle stops tracking the shot's movement without reporting its end.
    Engine::Event<> ForceAim;
    /// Declared for score views; the state machine never raises it.
    Engine::Event<int> OnScoreChanged;

    // --- state (read by all; changed only through the operations) ---
    GameState gameState = GameState::Menu;
    RoundState roundState = RoundState::Aiming;
    MenuState menuState = MenuState::None;
    /// This level's budget and star limits.
    CannonballsCount cannonballsForStars;
    /// Coins paid by the last level end.
    int coinsGained = 0;
    /// Level number of the last NotifyLevelComplete.
    int LastCompletedLevel = 0;
    /// Aim points of the volley being collected; emptied on every return to Aiming.
    std::vector<ShootInputData> multishotInputQueue;

    /// Cannonballs left.
    int cannonballsRemainingCount() const { return _cannonballsRemainingCount; }
    /// Sets the cannonballs left and raises OnBulletCountChanged.
    void SetCannonballsRemainingCount(int value);
    /// Counted shots of this level (the star measure).
    int CannonballsShootCount() const { return _cannonballsShootCount; }
    /// Perfect barrel explosions this level.
    int PerfectHits() const { return _perfectHits; }
    /// True once the level is won (castle destroyed or a succeeded finish) until the next level start.
    bool IsWon() const { return _isWon; }
    /// True while a skip owns the ending.
    bool IsSkiping() const { return _isSkiping; }
    /// True when a rewarded revive or continue was taken this level.
    bool IsReviveUsed() const { return _isReviveUsed; }
    /// 1 plus the bonus-coins perk value in percent / 100.
    float CoinsMultiplier() const { return _coinsMultiplier; }

    // --- state changes ---
    /// Ignored when unchanged; entering Gameplay runs the level start before OnGameStateChanged.
    void ChangeGameState(GameState newState);
    /// Stores and raises; entering Aiming empties the volley queue.
    void ChangeRoundState(RoundState newState);
    void ChangeMenuState(MenuState newState);
    /// Raises ForceAim, then aims unless already aiming (frenzy button).
    void ForceAiming();
    /// Aims unless already aiming.
    void StartAiming();
    /// StartAiming 0.5 s later (a one-shot timer).
    void DelayedAim();
    /// A skip animation starts: ordinary endings are ignored from now on.
    void AnnounceSkipLevel();
    /// Finishes the level as won for an ad (one star).
    void SkipLevel();

    // --- level end ---
    void FinishLevel(bool isSucceded, bool isForAd);
    void LevelEnded(bool isSucceded, int level);
    void ShowLevelCompleted(int collectedStars);
    void NotifyLevelComplete(int stars, int currentLevel);
    /// 0 unless won; 1 without a stars configuration; else by counted shots against star3 and star2.
    int GetAchievedStars() const;
    /// Destruction percent of the loaded castle: (1 - health) x 100, truncated.
    int DestructionScore() const;

    // --- handlers (also callable directly) ---
    void On2DInputConfirmed(float offsetX, float offsetY);
    void OnProjectileShoot(CannonBall* ball, const Trajectory& trajectory);
    void OnTargetHit(CannonBall* ball, const Trajectory& trajectory);
    /// `ball` is null when the laser's ray ends.
    void OnTargetMissed(CannonBall* ball);
    void OnPerfectHit();
    void OnMovementEnded();
    void OnObjectDestroyed(DestructibleObjectRoot* root);
    void OnLevelLoaded(int levelNum);
    void OnLevelUnloading();
    void RefreshPerks();

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    ~GameManager() override;

private:
    void StartLevel();
    void WaitForTap(std::function<void()> continuation);
    bool FrenzyActive() const;

    // collaborators
    UI::FadeManager* tapToContinue = nullptr;
    UI::GameOverViewManager* gameOverView = nullptr;
    UI::GameCompletedViewManager* levelCompletedView = nullptr;
    Common::LocalizationManager* _localizationManager = nullptr;
    BoostersManager* _boostersManager = nullptr;
    CannonController* _cannonController = nullptr;
    LevelManager* _levelManager = nullptr;
    SaveManager* _saveManager = nullptr;
    VibrationManager* _vibrationManager = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    PerksManager* _perksManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
    OmbrixMarketingConfig* marketingConfig = nullptr;

    // cached configuration
    std::shared_ptr<GameConfig> _config;
    std::shared_ptr<StarsConfig> _starsConfig;
    std::shared_ptr<BonusCoinsPerkConfig> _bonusCoinsPerk;
    float _coinsMultiplier = 1.0f;

    int _cannonballsRemainingCount = 0;
    int _cannonballsShootCount = 0;
    int _perfectHits = 0;
    int _frenzyCannonballsMissed = 0;
    int _volleyCannonballs = 0;  // balls of the volley in flight (frenzy or multishot), 0 after a single shot
    bool _isWon = false;
    bool _isSkiping = false;
    bool _isReviveUsed = false;
    Engine::Tween _delayedAim;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
