#include "devtools/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>
#include <vector>

#include "boosters/IncrementalConfig.h"
#include "boosters/ItemType.h"
#include "boosters/PerksManager.h"
#include "boot/CommandLine.h"
#include "boot/GameRunner.h"
#include "boot/ProjectContext.h"
#include "destruction/BarrelsSetup.h"
#include "engine/data/FieldCodec.h"
#include "destruction/DestructibleObjectElement.h"
#include "destruction/DestructibleObjectRoot.h"
#include "destruction/ExplosiveBarrel.h"
#include "destruction/emotes/EmoteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/di/Container.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/ChestAwardWindow.h"
#include "progression/ChestManager.h"
#include "progression/ClaimIdleCoinsView.h"
#include "progression/CurrencyManager.h"
#include "progression/map/LevelMapBehaviour.h"
#include "progression/map/LevelMapViews.h"
#include "shooting/BaseballInput.h"
#include "shooting/CannonController.h"
#include "shooting/FrenzyButton.h"
#include "shooting/FrenzyManager.h"
#include "shooting/QTEbar.h"
#include "ui/FadeManager.h"
#include "ui/FadeView.h"
#include "progression/SpinMachineWindow.h"
#include "ui/GameCompletedViewManager.h"
#include "ui/GameOverView.h"
#include "ui/GameOverViewManager.h"
#include "ui/failure/ReviveView.h"
#include "ui/levelend/MultiplyLevelCoinsButton.h"
#include "ui/HandPointer.h"
#include "ui/StateViews.h"
#include "ui/Window.h"
#include "ui/WindowButtons.h"

BB_REFLECT(Corvane::AutoPlayer) {}

namespace Corvane {

namespace {
/// Finger the bot taps with (the mouse is 0).
constexpr int kFinger = 7;
/// Seconds a player takes to react to a new screen.
constexpr float kReaction = 0.6f;
/// Bar positions the bot aims within: the very ends are hard to hit.
constexpr float kBarLimit = 0.97f;
/// Reach the bot counts around a barrel it might shoot (the perfect blast radius of the default tuning).
constexpr float kBarrelReach = 4.0f;
/// Seconds the bot looks at the level map once its camera has arrived.
constexpr float kMapLook = 1.5f;
}  // namespace

std::string AutoPlayResult::ToJson() const {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer,
                  "{\"level\": %d, \"won\": %s, \"stars\": %d, \"shots\": %d, \"destruction\": %d, \"coins\": %d, "
                  "\"seconds\": %.2f, \"balance\": %d, \"perfect\": %d, \"boosters\": %d, \"frenzies\": %d}",
                  level, won ? "true" : "false", stars, shots, destruction, coins, seconds, balance, perfect, boosters, frenzies);
    std::string line(buffer);
    line.pop_back();
    line += ", \"chest\": [";
    for (size_t i = 0; i < chest.size(); ++i) line += (i ? ", \"" : "\"") + chest[i] + "\"";
    line += "], \"skill\": \"" + skill + "\", \"budget\": " + std::to_string(budget) + ", \"star2\": " +
            std::to_string(star2) + ", \"star3\": " + std::to_string(star3) +
            ", \"revived\": " + (revived ? "true" : "false") + ", \"rounds\": [";
    for (size_t i = 0; i < rounds.size(); ++i) {
        const Round& r = rounds[i];
        snprintf(buffer, sizeof buffer, "%s{\"shots\": %d, \"damage\": %d, \"barrels\": %d, \"perfect\": %d}",
                 i ? ", " : "", r.shots, r.damage, r.barrels, r.perfect);
        line += buffer;
    }
    line += "], \"spin\": [";
    for (size_t i = 0; i < spin.size(); ++i) line += (i ? ", \"" : "\"") + spin[i] + "\"";
    return line + "], \"map\": " + std::to_string(map) + ", \"emotes\": " + std::to_string(emotes) + "}";
}

AutoPlayer& AutoPlayer::Attach(Engine::World& world, Engine::Container& container, const AutoPlayerOptions& options) {
    Engine::GameObject& object = world.BeginBuilding("AutoPlayer", nullptr);
    AutoPlayer& bot = object.AddComponent<AutoPlayer>();
    bot.options = options;
    const Engine::Scene::Injector hook = container.InjectionHook();
    world.FinishBuilding(object, &hook);
    return bot;
}

void AutoPlayer::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_levelManager);
    in.Get(_cannonController);
    in.Get(_fadeManager);
    in.Get(_gameOverViews);
    in.Get(_completedViews);
    in.Optional(_frenzyManager);
    _boosters.InjectFields(in);
    in.Get(_currencyManager);
    in.Get(_perksManager);
    in.Optional(_chestManager);
    in.Optional(_abManager);
}

void AutoPlayer::Awake() {
    _rng.Seed(options.seed);
    _human = HumanError(options.skill, _rng);
}

void AutoPlayer::Inject() {
    _boosters.Listen(*_gameManager);
    _subscriptions += _gameManager->OnLevelStarted.Subscribe([this](int) {
        _levelStart = GetWorld().GetTime().time;
        _lastProgress = GetWorld().GetTime().unscaledTime;
        _shots = 0;
        _frenzies = 0;
        _emotes = 0;
        _chestRewards.clear();
        _spinRewards.clear();
        _plan.reset();
        _round.reset();
        _rounds.clear();
        _shotsBeforeRound = 0;
    });
    _subscriptions += _gameManager->OnRoundStateChanged.Subscribe(
        [this](RoundState previous, RoundState current) { OnRoundStateChanged(previous, current); });
    _barrelSubscriptions += ExplosiveBarrel::OnDirectExplosion.Subscribe([this] { if (_round) ++_round->barrels; });
    _barrelSubscriptions += ExplosiveBarrel::OnTriggeredExplosion.Subscribe([this] { if (_round) ++_round->barrels; });
    _barrelSubscriptions += ExplosiveBarrel::OnPerfectExplosion.Subscribe([this] { if (_round) ++_round->perfect; });
    _barrelSubscriptions += EmoteRenderer::OnBubbleShown.Subscribe([this](EmoteRenderer*) { ++_emotes; });
    if (_chestManager)
        _subscriptions += _chestManager->OnRewardDrawn.Subscribe([this](ECHESTTYPE, const RewardData& reward) {
            _chestRewards.push_back(RewardLabel(reward));
        });
    if (_chestManager)  // a level chest a blast reached pays in play
        _subscriptions += _chestManager->OnLevelChestGranted.Subscribe(
            [this](const RewardData& reward) { _chestRewards.push_back(RewardLabel(reward)); });
    _subscriptions += _cannonController->OnProjectileShoot.Subscribe([this](CannonBall*, const Trajectory&) {
        ++_shots;
    });
    _subscriptions += _gameManager->OnLevelCompleted.Subscribe(
        [this](int level, int stars, int destruction, int coins, int perfect) {
            OnLevelCompleted(level, stars, destruction, coins, perfect);
        });
}

void AutoPlayer::OnDestroy() {
    _subscriptions.Clear();
    _barrelSubscriptions.Clear();
    if (_touchDown) Engine::Input::PointerUp(kFinger, _touchPosition);
}

void AutoPlayer::OnLevelCompleted(int level, int stars, int destruction, int coins, int perfect) {
    _lastProgress = GetWorld().GetTime().unscaledTime;
    AutoPlayResult result;
    result.perfect = perfect;
    result.level = level;
    result.won = stars > 0;
    result.stars = stars;
    result.shots = _shots;
    result.frenzies = _frenzies;
    result.emotes = _emotes;
    result.destruction = destruction;
    // The coins the level paid, with what a watched multiplier video added.
    auto* multiply = GetWorld().FindObjectOfType<UI::MultiplyLevelCoinsButton>();
    result.coins = coins + (multiply ? multiply->ExtraCoinsPaid() : 0);
    result.boosters = _boosters.Used();
    result.seconds = GetWorld().GetTime().time - _levelStart;
    result.balance = _currencyManager->currencyValue();
    result.chest = std::exchange(_chestRewards, {});
    result.spin = std::exchange(_spinRewards, {});
    result.skill = BotSkillName(options.skill);
    result.budget = _gameManager->cannonballsForStars.star1;
    result.star2 = _gameManager->cannonballsForStars.star2;
    result.star3 = _gameManager->cannonballsForStars.star3;
    result.revived = _gameManager->IsReviveUsed();
    result.map = std::exchange(_mapVisits, 0);
    CloseRound();
    result.rounds = std::exchange(_rounds, {});
    if (onLevelFinished) {
        onLevelFinished(result);
    } else {
        std::printf("%s\n", result.ToJson().c_str());
        std::fflush(stdout);
    }
    if (++_levelsFinished >= options.levels) GetWorld().RequestQuit();
}

// ---------------------------------------------------------------- touches

bool AutoPlayer::ReleaseTouch() {
    if (!_touchDown) return false;
    Engine::Input::PointerUp(kFinger, _touchPosition);
    _touchDown = false;
    return true;
}

void AutoPlayer::Tap(glm::vec2 screen) {
    Engine::Input::PointerDown(kFinger, screen);
    _touchDown = true;
    _touchPosition = screen;
}

bool AutoPlayer::TapButton(Engine::Button* button) {
    if (!button || !button->IsInteractable()) return false;
    auto* rect = button->GetComponent<Engine::RectTransform>();
    if (!rect) return false;
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    Engine::Canvas* canvas = button->GetComponentInParent<Engine::Canvas>();
    Tap(Engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, centre));
    return true;
}

bool AutoPlayer::Wait(float seconds) {
    const double now = GetWorld().GetTime().time;
    if (_waitUntil < 0.0) _waitUntil = now + seconds;
    if (now < _waitUntil) return true;
    _waitUntil = -1.0;
    return false;
}

void AutoPlayer::FindInterface() {
    Engine::World& world = GetWorld();
    if (!_aim) _aim = world.FindObjectOfType<BaseballInput>(true);
    if (!_claimIdleCoins) _claimIdleCoins = world.FindObjectOfType<ClaimIdleCoinsView>(true);
    if (!_chestWindow) _chestWindow = world.FindObjectOfType<ChestAwardWindow>(true);
    if (!_spinWindow && (_spinWindow = world.FindObjectOfType<SpinMachineWindow>(true)))
        _subscriptions += _spinWindow->OnRewardsGranted.Subscribe([this](const std::vector<RewardData>& rewards) {
            for (const RewardData& reward : rewards) _spinRewards.push_back(RewardLabel(reward));
        });
    if (!_playButton)
        for (UI::GameStateButton* button : world.FindObjectsOfType<UI::GameStateButton>(true))
            if (button->targetGameState == GameState::Gameplay) _playButton = button->GetComponent<Engine::Button>();
}

// ---------------------------------------------------------------- play

void AutoPlayer::LateUpdate() {
    if (_failed || _levelsFinished >= options.levels) return;
    if (ReleaseTouch()) return;
    Engine::World& world = GetWorld();
    const glm::vec2 centre(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f);

    // In play the level's own clock decides; on any other screen the bot must move on within the same time
    // plus a minute, or it is waiting for something it does not answer.
    const bool playTooLong =
        _gameManager->gameState == GameState::Gameplay && world.GetTime().time - _levelStart > options.levelTimeout;
    const bool stuck = world.GetTime().unscaledTime - _lastProgress > options.levelTimeout + 60.0;
    if (playTooLong || stuck) {
        Engine::Log::Error("autoplay: level " + std::to_string(_levelManager->loadedLevel) + " did not finish" +
                           (playTooLong ? "" : " (the bot waited on a screen it does not answer)"));
        _failed = true;
        world.RequestQuit();
        return;
    }
    FindInterface();

    if (_fadeManager->view && _fadeManager->view->IsWaitingForTap()) {
        if (!Wait(kReaction)) Tap(centre);
        return;
    }
    // The level-end screens come first, whatever the state: the star screen shows while the level is still
    // in play, and the chest window may open above it.
    if (_chestWindow && _chestWindow->isOpen()) {
        if (!Wait(kReaction)) TapButton(_chestWindow->continueButton);
        return;
    }
    // After a boss level the spin machine comes before the completion screen: a tap pulls, the next closes.
    // The window found once (a search of the whole scene every frame cost a fifth of a headless run).
    if (_spinWindow && _spinWindow->GetGameObject().ActiveInHierarchy() && _spinWindow->IsOpen()) {
        if (!_spinWindow->IsSpinning() && !Wait(kReaction)) Tap(centre);
        return;
    }
    if (UI::IGameCompletedView* completed = _completedViews->view; completed && completed->IsShown()) {
        if (!Wait(kReaction)) {
            // The coins are multiplied whenever a video is on offer; then the level continues.
            auto* multiply = world.FindObjectOfType<UI::MultiplyLevelCoinsButton>();
            if (!(multiply && multiply->IsActive() && TapButton(multiply->GetComponent<Engine::Button>())))
                TapButton(completed->ContinueButton());
        }
        return;
    }
    switch (_gameManager->gameState) {
        case GameState::Menu:
            if (Wait(kReaction)) return;
            if (ClaimIdleCoins()) return;
            if (VisitMap()) return;
            BuyPerks();
            if (_playButton) TapButton(_playButton);
            return;
        case GameState::GameOver:
            AnswerGameOver();
            return;
        case GameState::Gameplay:
            // A lost round waits in play on the game-over panel while it offers a revive.
            if (_gameManager->roundState == RoundState::Revive)
                AnswerGameOver();
            else if (_gameManager->roundState == RoundState::Aiming)
                Aim();
            else {
                _plan.reset();
                _boosters.AimEnded();
            }
            return;
    }
}

bool AutoPlayer::AtLevelEnd() const {
    UI::IGameCompletedView* completed = _completedViews ? _completedViews->view : nullptr;
    if (completed && completed->IsShown()) return true;
    UI::GameOverView* gameOver = _gameOverViews ? _gameOverViews->view : nullptr;
    return gameOver && gameOver->isOpen();
}

void AutoPlayer::AnswerGameOver() {
    UI::GameOverView* gameOver = _gameOverViews->view;
    if (!gameOver || !gameOver->isOpen()) return;
    // A revive on offer is taken; once it expired or a video was skipped, only retry is left.
    UI::ReviveView* revive = gameOver->reviveGroup;
    const bool reviveOffered = revive && revive->IsRunning() && revive->revive;
    if (!Wait(kReaction)) TapButton(reviveOffered ? revive->revive : gameOver->retryButton);
}

void AutoPlayer::OnRoundStateChanged(RoundState previous, RoundState current) {
    DestructibleObjectRoot* castle = _levelManager->targetObject;
    if (previous == RoundState::Aiming && current == RoundState::Simulation && !_round) {
        _round.emplace();
        _roundHealth = castle ? castle->Health() : 1.0f;
    } else if (current == RoundState::Aiming) {
        CloseRound();
    }
}

void AutoPlayer::CloseRound() {
    if (!_round) return;
    DestructibleObjectRoot* castle = _levelManager->targetObject;
    const float health = castle ? castle->Health() : _roundHealth;
    _round->damage = static_cast<int>(std::lround(std::max(0.0f, _roundHealth - health) * 100.0f));
    // A cannon without a charge fires before the round leaves aiming: count the shots since the last round.
    _round->shots = _shots - std::exchange(_shotsBeforeRound, _shots);
    _rounds.push_back(*_round);
    _round.reset();
}

bool AutoPlayer::ClaimIdleCoins() {
    if (!_claimIdleCoins || !_claimIdleCoins->claimButton) return false;
    const auto* panel = _claimIdleCoins->GetComponent<Engine::CanvasGroup>();
    if (!panel || panel->alpha <= 0.0f || !panel->blocksRaycasts) return false;
    return TapButton(_claimIdleCoins->claimButton);
}

bool AutoPlayer::VisitMap() {
    // A player opens the map when its button points at itself (the map was unlocked, or a kingdom was
    // completed), looks at it once the camera has arrived, and closes it.
    Engine::World& world = GetWorld();
    if (!_mapButton) _mapButton = world.FindObjectOfType<LevelMapButton>(true);
    if (!_mapWindow) _mapWindow = world.FindObjectOfType<LevelMapWindow>(true);
    if (!_mapButton || !_mapWindow) return false;
    if (auto* window = _mapWindow->GetComponent<UI::Window>(); window && window->isOpen()) {
        // Found once, like the windows: a scene search every frame the map is open is what it would cost.
        if (!_map) _map = world.FindObjectOfType<LevelMapBehaviour>(true);
        const double now = world.GetTime().time;
        if (_map && !_map->IsOpened) return true;  // the camera is on its way
        if (_mapShownAt < 0.0) _mapShownAt = now;
        if (now - _mapShownAt < kMapLook) return true;
        if (auto* close = _mapWindow->GetComponentInChildren<UI::CloseWindowButton>())
            if (TapButton(close->GetComponent<Engine::Button>())) _mapShownAt = -1.0;
        return true;
    }
    const bool news = _mapButton->m_HandPointer && _mapButton->m_HandPointer->IsPointing();
    if (!news || !_mapButton->btnGo || !_mapButton->btnGo->ActiveInHierarchy()) return false;
    if (!TapButton(_mapButton->btnGo->GetComponent<Engine::Button>())) return false;
    ++_mapVisits;
    return true;
}

void AutoPlayer::BuyPerks() {
    // The bot's policy: spend everything on perk levels, always the cheapest next level first (display order
    // breaks ties), before each level. There is no perk screen to tap through, so it buys from the service.
    for (;;) {
        const PerkConfig* cheapest = nullptr;
        for (const auto& perk : _perksManager->perksConfigs()) {
            if (!_perksManager->IsPerkUpgradable(*perk)) continue;
            if (!cheapest || _perksManager->GetPerkUpgradePrice(*perk) < _perksManager->GetPerkUpgradePrice(*cheapest))
                cheapest = perk.get();
        }
        if (!cheapest || !_perksManager->UpgradePerk(*cheapest)) return;
    }
}

bool AutoPlayer::Crossed(float previous, float current, float target) {
    return (previous - target) * (current - target) <= 0.0f;
}

bool AutoPlayer::UseFrenzy() {
    // A full gauge is spent at once: the button, then one tap per target, as for any tap aim.
    if (!_frenzyManager || _frenzyManager->IsFrenzyActive()) return false;
    if (!_frenzyButton) _frenzyButton = GetWorld().FindObjectOfType<FrenzyButton>(true);
    if (!_frenzyButton) return false;
    if (_frenzyButton->IsStarting()) return true;  // the frenzy begins half a second after the tap
    if (!_frenzyManager->FrenzyReady()) return false;
    auto* button = _frenzyButton->GetComponent<Engine::Button>();
    if (!button || !button->GetGameObject().ActiveInHierarchy()) return false;
    if (Wait(kReaction)) return true;
    if (!TapButton(button)) return false;
    ++_frenzies;
    return true;
}

void AutoPlayer::Aim() {
    if (!_aim || !_levelManager->targetObject) return;
    if (UseFrenzy()) return;
    if (_boosters.Pick(GetWorld(), [this](Engine::Button* button) { return TapButton(button); })) return;
    if (_aim->IsTapInput()) {
        if (!_plan) _plan = PlanShot();
        if (Wait(kReaction)) return;
        Tap(_plan->screen + _human.TapError(static_cast<float>(Engine::Screen::Width())));
        _plan.reset();
        return;
    }
    const glm::vec2 centre(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f);
    QTEbar* bar = _aim->inputPhase == 0 ? _aim->barHorizontal : _aim->inputPhase == 1 ? _aim->barVertical : nullptr;
    if (!bar || !bar->IsRunning()) {
        _havePreviousBar = false;
        return;
    }
    if (!_plan) {
        _plan = PlanShot();
        _havePreviousBar = false;
    }
    const float target = _aim->inputPhase == 0 ? _plan->horizontal : _plan->vertical;
    if (options.skill != BotSkill::Machine) {
        StopBarLikeAPerson(*bar, target);
        return;
    }
    const float current = bar->currentPosition();
    if (_havePreviousBar && Crossed(_previousBar, current, target)) {
        Tap(centre);
        _havePreviousBar = false;
        if (_aim->inputPhase == 1) _plan.reset();
        return;
    }
    _previousBar = current;
    _havePreviousBar = true;
}

void AutoPlayer::StopBarLikeAPerson(const QTEbar& bar, float target) {
    const std::shared_ptr<GameConfig> config = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    const float speed = config ? config->QTEInputSpeed : GameConfig{}.QTEInputSpeed;
    const float power = config ? config->QTEbarPowerFactor : GameConfig{}.QTEbarPowerFactor;
    const float step = GetWorld().GetTime().deltaTime * speed;
    // Follow the bar's phase: a frame's advance from the last one, made exact by the position shown.
    _barPhase = BarPhaseNear(bar.currentPosition(), power, _havePreviousBar ? _barPhase + step : step);
    if (!_havePreviousBar) {
        // The cursor is coming: the moment it will reach the mark, and when this player's finger lands.
        _tapPhase = NextBarPhaseAt(target, power, _barPhase) + _human.TimingError() * speed;
        _havePreviousBar = true;
    }
    // A tap given now stops the bar on the next frame, one step further on: tap on the frame nearest.
    if (_tapPhase && _barPhase + 0.5f * step >= *_tapPhase) {
        Tap(glm::vec2(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f));
        _havePreviousBar = false;
        _tapPhase.reset();
        if (_aim->inputPhase == 1) _plan.reset();
    }
}

float AutoPlayer::Gaussian() { return HumanError::Gaussian(_rng); }

glm::vec3 AutoPlayer::ChooseTarget() {
    DestructibleObjectRoot* castle = _levelManager->targetObject;
    std::vector<glm::vec3> intact;
    for (DestructibleObjectElement* element : castle->elements)
        if (element && !element->isBroken && !element->isDrowning && element->GetGameObject().ActiveInHierarchy())
            intact.push_back(element->GetTransform().GetPosition());
    if (intact.empty()) return castle->pivot() ? castle->pivot()->GetPosition() : castle->GetTransform().GetPosition();

    // A player aims where a blast breaks the most and brings down what stands on it: score each candidate
    // by the pieces within a blast's reach and, at half weight, the pieces standing above it.
    constexpr float kReach = 3.0f, kColumn = 1.5f;
    constexpr size_t kCandidates = 200;
    const auto score = [&intact](const glm::vec3& at, float reach) {
        float total = 0.0f;
        for (const glm::vec3& other : intact) {
            const glm::vec3 d = other - at;
            if (glm::dot(d, d) < reach * reach) total += 1.0f;
            if (d.y > 0.1f && d.x * d.x + d.z * d.z < kColumn * kColumn) total += 0.5f;
        }
        return total;
    };
    std::vector<glm::vec3> candidates;
    std::vector<std::pair<float, size_t>> scored;
    const size_t step = std::max<size_t>(1, intact.size() / kCandidates);
    for (size_t i = 0; i < intact.size(); i += step) {
        scored.emplace_back(score(intact[i], kReach), candidates.size());
        candidates.push_back(intact[i]);
    }
    // A shown barrel is a perfect shot: its blast is twice the cannonball's, so a player prefers one that
    // stands among many pieces (scored over the barrel's reach, doubled).
    if (const BarrelsSetup* barrels = _levelManager->GetBarrelsSetup()) {
        for (const ExplosiveBarrel* barrel : barrels->currentBarrels()) {
            if (!barrel->GetGameObject().ActiveInHierarchy()) continue;
            const glm::vec3 at = barrel->GetTransform().GetPosition() + glm::vec3(0.0f, 0.4f, 0.0f);
            scored.emplace_back(2.0f * score(at, kBarrelReach), candidates.size());
            candidates.push_back(at);
        }
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const int pick = _rng.Range(0, static_cast<int>(std::min<size_t>(3, scored.size())));
    return candidates[scored[static_cast<size_t>(pick)].second];
}

AutoPlayer::AimPlan AutoPlayer::PlanShot() {
    AimPlan plan;
    const glm::vec3 target = ChooseTarget();
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    const glm::vec2 wanted = camera ? glm::vec2(camera->WorldToScreenPoint(target))
                                    : glm::vec2(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f);
    // The confirmed point is linear in the two bar positions: solve for them.
    const glm::vec2 origin = _aim->ScreenPoint(0.0f, 0.0f);
    const glm::vec2 ax = _aim->ScreenPoint(1.0f, 0.0f) - origin;
    const glm::vec2 ay = _aim->ScreenPoint(0.0f, 1.0f) - origin;
    const glm::vec2 d = wanted - origin;
    const float det = ax.x * ay.y - ax.y * ay.x;
    float v1 = 0.0f, v2 = 0.0f;
    if (std::fabs(det) > 1e-6f) {
        v1 = (d.x * ay.y - d.y * ay.x) / det;
        v2 = (ax.x * d.y - ax.y * d.x) / det;
    }
    if (options.skill == BotSkill::Machine) {
        v1 += Gaussian() * options.aimError;
        v2 += Gaussian() * options.aimError;
    }
    plan.horizontal = std::clamp(v1, -kBarLimit, kBarLimit);
    plan.vertical = std::clamp(v2, -kBarLimit, kBarLimit);
    plan.screen = _aim->ScreenPoint(plan.horizontal, plan.vertical);
    return plan;
}

// ---------------------------------------------------------------- headless run

namespace {

/// Seconds of one frame of a bot run: fixed, so runs repeat exactly.
constexpr float kFrameStep = 1.0f / 60.0f;

/// Ticks the world at the fixed step and puts the bot into the game scene once its services exist.
class AutoplayFrames final : public FrameSource {
public:
    AutoplayFrames(GameRunner& runner, const AutoPlayerOptions& options) : _runner(runner), _options(options) {}

    bool NextFrame() override {
        Engine::World& world = _runner.GetWorld();
        if (!_bot && _runner.CurrentGameState() == GameState::Menu) Attach(world);
        world.Tick(kFrameStep);
        return !world.QuitRequested();
    }
    AutoPlayer* Bot() const { return _bot; }

private:
    void Attach(Engine::World& world) {
        for (Engine::Scene* scene : world.GetScenes()) {
            Engine::SceneContext* context = _runner.Project().ContextOf(*scene);
            if (!context) continue;
            Engine::Container& c = context->GetContainer();
            if (!c.TryResolve<GameManager>() || !c.TryResolve<LevelManager>() || !c.TryResolve<CannonController>() ||
                !c.TryResolve<UI::FadeManager>())
                continue;
            world.SetActiveScene(*scene);
            _bot = &AutoPlayer::Attach(world, c, _options);
            return;
        }
    }

    GameRunner& _runner;
    AutoPlayerOptions _options;
    AutoPlayer* _bot = nullptr;
};

}  // namespace

int RunAutoplay(const CommandLine& commandLine) {
    AutoPlayerOptions options;
    options.levels = std::max(1, commandLine.levels);
    options.seed = commandLine.seed.value_or(1);
    if (!commandLine.bot.empty()) options.skill = ParseBotSkill(commandLine.bot).value_or(BotSkill::Machine);
    CommandLine cl = commandLine;
    cl.headless = true;
    // A frame limit keeps the runner going past the menu; it is only a safety net: the bot quits first.
    if (cl.frames < 0)
        cl.frames = static_cast<int>(std::min<double>(2e9, (options.levelTimeout + 60.0) * options.levels / kFrameStep));
    GameRunner runner(cl);
    if (!runner.Start()) {
        std::fprintf(stderr, "bastion-blast: %s\n", runner.Error().c_str());
        return 1;
    }
    AutoplayFrames frames(runner, options);
    const int code = runner.Run(frames);
    if (code != 0) return runner.ExitStatus(code);  // a quit signal stopped the run: its status, after the save
    AutoPlayer* bot = frames.Bot();
    if (!bot) {
        std::fprintf(stderr, "bastion-blast: the game never reached its menu\n");
        return 1;
    }
    if (bot->Failed() || bot->LevelsFinished() < options.levels) {
        std::fprintf(stderr, "bastion-blast: the bot finished %d of %d levels\n", bot->LevelsFinished(), options.levels);
        return 1;
    }
    std::fflush(stdout);
    return runner.ExitStatus(code);
}

int RunScreenshotAfterShots(const CommandLine& commandLine) {
    AutoPlayerOptions options;
    options.levels = 1;
    options.seed = commandLine.seed.value_or(1);
    GameRunner runner(commandLine);
    if (!runner.Start()) {
        std::fprintf(stderr, "bastion-blast: %s\n", runner.Error().c_str());
        return 1;
    }
    AutoplayFrames frames(runner, options);
    // The bot plays at the fixed step until it has fired the shots; a bound keeps a stuck level from hanging.
    const int limit = static_cast<int>((options.levelTimeout + 60.0) / kFrameStep);
    // A level decided before the last shot is pictured on its end screen: the bot stops there, before it
    // would tap on and end the run.
    for (int frame = 0; frame < limit; ++frame) {
        const AutoPlayer* bot = frames.Bot();
        if (bot && (bot->ShotsFired() >= commandLine.shots || bot->AtLevelEnd())) break;
        if (Engine::QuitSignals::Received() || !frames.NextFrame()) break;
    }
    if (AutoPlayer* bot = frames.Bot(); bot && bot->AtLevelEnd()) bot->SetEnabled(false);
    const bool written = runner.SaveScreenshot(commandLine.screenshot, commandLine.frames < 0 ? 45 : commandLine.frames);
    runner.GetWorld().BroadcastApplicationQuit();
    if (const int status = Engine::QuitSignals::ExitStatus()) return status;
    return written ? 0 : 1;
}

}  // namespace Corvane
