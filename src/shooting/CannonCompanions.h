// What stands around the cannon: the bucket of remaining cannonballs, the hills near it and the knight.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Animator;
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace Corvane {

struct GameConfig;
struct TestLevelConfig;
class CannonController;
class GameManager;
class LevelManager;
class OmbrixABManager;
struct Trajectory;

/// Shows as many of its ball objects as the share of cannonballs left.
class CannonballsBucketBehaviour : public Engine::Component, public Engine::Injectable {
public:
    /// Authored: the ball objects, shown first to last.
    std::vector<Engine::GameObject*> cannonballs;

    /// Shows ceil(count * balls / total) balls.
    void Refresh(int count);

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    GameManager* _gameManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
    int _totalBulletCount = 0;
};

/// The hills near the cannon, shown on levels whose environment asks for them.
class CannonHillSetup : public Engine::Component, public Engine::Injectable {
public:
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

private:
    void OnLevelLoaded(int level);

    OmbrixABManager* _abManager = nullptr;
    LevelManager* _levelsManager = nullptr;
    TestLevelConfig* _test = nullptr;
    Engine::MeshRenderer* _renderer = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

/// The soldier beside the cannon: reacts to misses, perfect shots and won levels.
class CannonKnight : public Engine::Component, public Engine::Injectable {
public:
    /// Plays "miss".
    void PlayLooseAnim();
    /// Plays "perfect".
    void PlayPerfectAnim();
    /// Plays "victory".
    void PlayWinAnim();

    void InjectFields(Engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnProjectileConfirmed(const Trajectory& trajectory);
    void Trigger(const char* name);

    OmbrixABManager* _abManager = nullptr;
    CannonController* _cannonController = nullptr;
    GameManager* _gameManager = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::SubscriptionSet _subscriptions;
    bool _started = false;
};

}  // namespace Corvane
