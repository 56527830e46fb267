// A bot that plays levels through the real input path: it watches the timing bars and taps the screen when
// they are where it wants them, and reports one JSON line per finished level.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "devtools/BotBoosters.h"
#include "devtools/BotSkill.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Button;
class Container;
class World;
}  // namespace Engine

namespace Corvane {

struct CommandLine;
class BaseballInput;
class CannonController;
class ChestAwardWindow;
class ChestManager;
class SpinMachineWindow;
class FrenzyButton;
class FrenzyManager;
class ClaimIdleCoinsView;
class CurrencyManager;
class GameManager;
class LevelManager;
class LevelMapButton;
class LevelMapWindow;
class LevelMapBehaviour;
class OmbrixABManager;
class PerksManager;
class QTEbar;
enum class RoundState;
namespace UI {
class FadeManager;
class GameCompletedViewManager;
class GameOverView;
class GameOverViewManager;
}  // namespace UI

/// How the bot plays.
struct AutoPlayerOptions {
    /// Levels to finish (won or lost) before asking the world to quit.
    int levels = 1;
    /// Seeds the bot's aiming error and choice of targets.
    uint64_t seed = 1;
    /// Standard deviation of the error on each stopped bar, in bar units (-1..1); the Machine skill only.
    float aimError = 0.04f;
    /// How well it plays (BotSkill.h): the other skills stop the bars with a person's timing error.
    BotSkill skill = BotSkill::Machine;
    /// Seconds of game time a level may take before the bot gives up.
    float levelTimeout = 600.0f;
};

/// One finished level as the bot saw it.
struct AutoPlayResult {
    int level = 0;
    bool won = false;
    int stars = 0;
    int shots = 0;
    int destruction = 0;
    int coins = 0;
    double seconds = 0.0;
    /// Frenzies the bot started during the level.
    int frenzies = 0;
    /// Boosters used in the level.
    int boosters = 0;
    /// Coin balance once the level was paid.
    int balance = 0;
    /// Perfect shots (perfect barrel explosions) in the level.
    int perfect = 0;
    /// Emoji bubbles the knights showed during the level.
    int emotes = 0;
    /// Chest rewards of the level, as "Type amount" (e.g. "Coin 150"), in order: a level chest a blast reached
    /// during play, then the chests drawn at the level's end.
    std::vector<std::string> chest;
    /// Spin machine rewards granted at the level's end (boss levels), as "Type amount", in order.
    std::vector<std::string> spin;
    /// The skill that played ("machine", "perfect", "good", "casual").
    std::string skill = "machine";
    /// Times the bot opened the level map in the menu before the level (when the map button had news).
    int map = 0;
    /// The level's cannonball budget and the most shots that still earn two and three stars.
    int budget = 0, star2 = 0, star3 = 0;
    /// A revive (extra cannonballs after running out) was taken: a win is then not a first-try win.
    bool revived = false;
    /// One aimed round (a shot, or a volley fired together) and what it did.
    struct Round {
        int shots = 0;       ///< cannonballs fired in the round
        int damage = 0;      ///< castle health taken by the round, percent of the full health
        int barrels = 0;     ///< barrels that exploded during the round
        int perfect = 0;     ///< perfect barrel explosions during the round
    };
    /// The rounds of the level in order.
    std::vector<Round> rounds;

    /// {"level":..,"won":..,"stars":..,"shots":..,"destruction":..,"coins":..,"seconds":..,"balance":..,"perfect":..,
    /// "boosters":..,"frenzies":..,"chest":[..],"skill":..,"budget":..,"star2":..,"star3":..,"revived":..,
    /// "rounds":[{"shots":..,"damage":..,"barrels":..,"perfect":..},..],"spin":[..],"map":..,"emotes":..}
    std::string ToJson() const;
};

/// Scene component. Each frame, after every Update, it looks at the game and queues at most one touch for
/// the next frame, exactly as a finger would.
class AutoPlayer : public Engine::Component, public Engine::Injectable {
public:
    /// Adds a bot to the active scene of `world`, injected by `container`.
    static AutoPlayer& Attach(Engine::World& world, Engine::Container& container, const AutoPlayerOptions& options);

    /// How it plays.
    AutoPlayerOptions options;
    /// Receives each level's line (defaults to stdout, flushed).
    std::function<void(const AutoPlayResult&)> onLevelFinished;

    /// Levels finished so far.
    int LevelsFinished() const { return _levelsFinished; }
    /// Shots fired in the level being played.
    int ShotsFired() const { return _shots; }
    /// True while a level-end screen shows: the completion screen, or the game-over panel of a lost level.
    bool AtLevelEnd() const;
    /// True when it gave up (a level ran past the timeout); the world was asked to quit.
    bool Failed() const { return _failed; }

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct AimPlan {
        float horizontal = 0.0f;
        float vertical = 0.0f;
        glm::vec2 screen{0.0f};
    };

    bool ReleaseTouch();
    void Tap(glm::vec2 screen);
    bool TapButton(Engine::Button* button);
    bool Wait(float seconds);
    void FindInterface();
    void Aim();
    /// Taps the frenzy button when the gauge is full; true while the bot is busy with it.
    bool UseFrenzy();
    AimPlan PlanShot();
    /// Bar mode for the human skills: taps when the bar's phase reaches the planned moment plus the error.
    void StopBarLikeAPerson(const QTEbar& bar, float target);
    /// Round bookkeeping for the result line.
    void OnRoundStateChanged(RoundState previous, RoundState current);
    void CloseRound();
    glm::vec3 ChooseTarget();
    float Gaussian();
    /// Answers the game-over panel: takes a revive on offer, else retries.
    void AnswerGameOver();
    bool ClaimIdleCoins();
    bool VisitMap();
    void BuyPerks();
    static bool Crossed(float previous, float current, float target);
    void OnLevelCompleted(int level, int stars, int destruction, int coins, int perfect);

    GameManager* _gameManager = nullptr;
    LevelManager* _levelManager = nullptr;
    CannonController* _cannonController = nullptr;
    UI::FadeManager* _fadeManager = nullptr;
    FrenzyManager* _frenzyManager = nullptr;
    FrenzyButton* _frenzyButton = nullptr;
    int _frenzies = 0;
    int _mapVisits = 0;
    double _mapShownAt = -1.0;
    int _emotes = 0;
    CurrencyManager* _currencyManager = nullptr;
    PerksManager* _perksManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    ChestManager* _chestManager = nullptr;
    std::vector<std::string> _chestRewards;
    std::vector<std::string> _spinRewards;
    SpinMachineWindow* _spinWindow = nullptr;
    Engine::SubscriptionSet _subscriptions;

    BaseballInput* _aim = nullptr;
    Engine::Button* _playButton = nullptr;
    UI::GameOverViewManager* _gameOverViews = nullptr;
    UI::GameCompletedViewManager* _completedViews = nullptr;
    ClaimIdleCoinsView* _claimIdleCoins = nullptr;
    LevelMapButton* _mapButton = nullptr;
    LevelMapWindow* _mapWindow = nullptr;
    LevelMapBehaviour* _map = nullptr;
    ChestAwardWindow* _chestWindow = nullptr;

    Engine::Rng _rng;
    HumanError _human{BotSkill::Machine, _rng};
    std::optional<AimPlan> _plan;
    /// The running bar's phase as the bot follows it, and the phase at which it means to tap (human skills).
    float _barPhase = 0.0f;
    std::optional<float> _tapPhase;
    std::optional<AutoPlayResult::Round> _round;
    float _roundHealth = 1.0f;
    int _shotsBeforeRound = 0;
    std::vector<AutoPlayResult::Round> _rounds;
    Engine::SubscriptionSet _barrelSubscriptions;
    float _previousBar = 0.0f;
    bool _havePreviousBar = false;
    bool _touchDown = false;
    glm::vec2 _touchPosition{0.0f};
    double _waitUntil = -1.0;
    double _levelStart = 0.0;
    /// Unscaled time of the last level start or end: a bot that waits on a screen it cannot answer stops.
    double _lastProgress = 0.0;
    int _shots = 0;
    BotBoosters _boosters;
    int _levelsFinished = 0;
    bool _failed = false;
};

/// `bastion-blast --headless --autoplay`: runs the game from its boot scene at a fixed frame step, attaches a
/// bot once the game reaches its menu and plays `commandLine.levels` levels from the saved current level.
/// Returns the exit code (non-zero when the game cannot start or a level does not finish).
int RunAutoplay(const CommandLine& commandLine);

/// `bastion-blast --screenshot out.png --shots K`: the bot plays the level through the input path, fires K
/// shots, then `--frames` more frames (default 45, mid-collapse) are drawn and the last one is written.
int RunScreenshotAfterShots(const CommandLine& commandLine);

}  // namespace Corvane
