/*
 * Drives three props around the cannon from game events: a bucket that empties as shots are used,
 * hills shown per level, and knights that react to shots and results. The bucket and the knights
 * check the config once at setup and, when switched off, hide without subscribing. The hills
 * decide again on each level load. Subscriptions last until OnDestroy.
 */
#include "shooting/CannonCompanions.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/CannonController.h"
#include "shooting/Trajectory.h"

BB_REFLECT(Corvane::CannonballsBucketBehaviour) {
    t.Field("cannonballs", &Corvane::CannonballsBucketBehaviour::cannonballs);
}
BB_REFLECT(Corvane::CannonHillSetup) {}
BB_REFLECT(Corvane::CannonKnight) {}

namespace Corvane {

// ---------------------------------------------------------------- bucket

void CannonballsBucketBehaviour::InjectFields(Engine::Injector& in) {
    in.Get(_gameManager);
    in.Get(_abManager);
}

void CannonballsBucketBehaviour::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->cannonballsBucket) {
        GetGameObject().SetActive(false);
        return;
    }
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe([this](GameState previous, GameState next) {
        // Only a round started from the menu sets a new total; other state changes keep the old
        // one, so the bucket still measures against the full supply.
        if (previous != GameState::Menu || next != GameState::Gameplay) return;
        _totalBulletCount = _gameManager->cannonballsRemainingCount();
        Refresh(_totalBulletCount);
    });
    _subscriptions += _gameManager->OnBulletCountChanged.Subscribe([this](int count) { Refresh(count); });
}

void CannonballsBucketBehaviour::OnDestroy() { _subscriptions.Clear(); }

void CannonballsBucketBehaviour::Refresh(int count) {
    // Before the first round the total is zero, so counts are ignored, which also keeps the
    // division below valid.
    if (_totalBulletCount <= 0) return;
    const int balls = static_cast<int>(cannonballs.size());
    // Rounding up keeps a ball visible while any shot remains. With 5 models and 12 shots, 3 left
    // gives 1.25, so 2 are shown; 1 left shows 1, and 0 left shows none.
    const int shown = static_cast<int>(std::ceil(static_cast<double>(count) * balls / _totalBulletCount));
    for (int i = 0; i < balls; ++i)
        if (cannonballs[static_cast<size_t>(i)]) cannonballs[static_cast<size_t>(i)]->SetActive(i < shown);
}

// ---------------------------------------------------------------- hills

void CannonHillSetup::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_levelsManager);
    in.Optional(_test);
}

void CannonHillSetup::Inject() {
    _renderer = GetComponent<Engine::MeshRenderer>();
    // The subscription outlives deactivation, so hills hidden on one level can come back on the
    // next.
    _subscriptions += _levelsManager->OnLevelLoaded.Subscribe([this](int level) { OnLevelLoaded(level); });
}

void CannonHillSetup::OnDestroy() { _subscriptions.Clear(); }

void CannonHillSetup::OnLevelLoaded(int level) {
    bool show = false;
    // The optional test object overrides the level data when present. With neither it nor a config
    // holding environments, the hills stay hidden.
    if (_test) {
        show = _test->useCameraHills;
    } else if (const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
               config && config->levelsConfig && !config->levelsConfig->enviros.empty()) {
        // The ordinary list decides, also on boss levels.
        show = config->levelsConfig->GetEnviromentData(level).useCameraHills;
    }
    GetGameObject().SetActive(show);
}

// ---------------------------------------------------------------- knight

void CannonKnight::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_cannonController);
    in.Get(_gameManager);
}

void CannonKnight::Start() {
    // A repeated call would subscribe twice and play each reaction twice.
    if (_started) return;
    _started = true;
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->knightsAroundCannon) {
        GetGameObject().SetActive(false);
        return;
    }
    _animator = GetComponentInChildren<Engine::Animator>(true);
    _subscriptions += _cannonController->OnProjectileConfirmed.Subscribe(
        [this](const Trajectory& trajectory) { OnProjectileConfirmed(trajectory); });
    _subscriptions += _gameManager->OnLevelCompleted.Subscribe([this](int, int stars, int, int, int) {
        // Each knight draws its own delay, so a group does not move in unison.
        const float delay = Engine::Random::Range(0.0f, 0.4f);
        // Zero stars counts as a loss; one or more plays the victory clip.
        if (stars <= 0)
            Invoke("PlayLooseAnim", delay, [this] { PlayLooseAnim(); });
        else
            Invoke("PlayWinAnim", delay, [this] { PlayWinAnim(); });
    });
}

void CannonKnight::OnDestroy() { _subscriptions.Clear(); }

// Reacts when the shot is confirmed, from its predicted result rather than the ball's impact. A
// shot that is neither missed nor perfect triggers nothing.
void CannonKnight::OnProjectileConfirmed(const Trajectory& trajectory) {
    const float delay = Engine::Random::Range(0.0f, 0.5f);
    if (trajectory.IsMissed()) Invoke("PlayLooseAnim", delay, [this] { PlayLooseAnim(); });
    if (trajectory.IsPerfect()) Invoke("PlayPerfectAnim", delay, [this] { PlayPerfectAnim(); });
}

void CannonKnight::Trigger(const char* name) {
    // A knight without an animator ignores its triggers.
    if (_animator) _animator->SetTrigger(name);
}

void CannonKnight::PlayLooseAnim() { Trigger("miss"); }
void CannonKnight::PlayPerfectAnim() { Trigger("perfect"); }
void CannonKnight::PlayWinAnim() { Trigger("victory"); }

}  // namespace Corvane
