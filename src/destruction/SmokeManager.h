// Smoke over heaps of broken bricks: bricks that come to rest are gathered into rubble groups that smoke.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "common/update/IUpdateable.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/di/Injectable.h"

namespace Engine {
class GameObject;
class ParticleSystem;
struct Template;
}  // namespace Engine

namespace Corvane {

namespace Common {
class ObjectPoolService;
class UpdateManager;
}  // namespace Common

class DestructibleObjectElement;
class GameManager;
class LevelManager;
class OmbrixABManager;
struct SmokeConfig;
enum class GameState;

/// Bricks resting together, with one smoke effect at their mean position that runs once there are enough.
class RubbleGroup {
public:
    /// Bricks of the group.
    std::vector<DestructibleObjectElement*> elements;
    /// Mean position of the bricks.
    glm::vec3 center{0.0f};
    /// Square of the group's reach (grows by a quarter with every merge).
    float radiusSquared = 0.0f;
    /// True while the smoke emits.
    bool isSmoking = false;

    /// A group without bricks whose smoke comes from `pool` (made directly without one).
    RubbleGroup(const Engine::Template* smokeTemplate, float maxRadius, Common::ObjectPoolService* pool);
    /// Adds a brick and moves the centre to the new mean.
    void AddElement(DestructibleObjectElement* element);
    /// Takes a brick out and moves the centre to the mean of the others.
    void RemoveElement(DestructibleObjectElement* element);
    /// Takes the brick at `index` out.
    void RemoveElementAt(int index);
    /// Moves the centre (and the smoke).
    void SetCenterPosition(glm::vec3 newCenter);
    /// Samples up to five resting bricks; bricks that moved, went or rolled out of reach leave (still active
    /// ones go to `ans`). True when any left.
    bool CheckElementsLeftGroup(std::vector<DestructibleObjectElement*>& ans, Engine::Rng& rng);
    /// Smoke on exactly when the group holds enough bricks.
    void UpdateSmoking();
    /// Switches the emission of every particle system of the smoke.
    void SetSmokeParticlesEmission(bool aIsSmoking);
    /// Squared distance from `position` to the centre over the squared reach (at most 1: in reach).
    float GetDistanceNormalized(glm::vec3 position) const;
    /// Empties the group; with `instantly` its smoke particles vanish too.
    void Clear(bool instantly, float maxRadius);
    /// Removes every live smoke particle.
    void ClearSmokeParticles();
    /// The smoke effect.
    Engine::GameObject* Smoke() const { return _smoke; }

private:
    Engine::GameObject* _smoke = nullptr;
    std::vector<Engine::ParticleSystem*> _smokeParticles;
};

/// Collects every brick that breaks, waits until it rests, then files it into the nearest rubble group in
/// reach (or a new one), keeps groups up to date and merges neighbouring ones, within fixed budgets a frame.
class SmokeManager : public Engine::Injectable, public Common::IUpdateable {
public:
    /// Initial capacity of the queue.
    static constexpr int QUEUE_CAPACITY = 1000;
    /// Per-frame budgets: moving bricks deferred, resting bricks sampled per group.
    static constexpr int RESOLVES_PER_UPDATE = 5;

    /// Reach of a new group (from the configuration).
    static float maxRubbleRadius;
    /// Bricks a group needs before it smokes.
    static int minBricksToRubbleSmoke;
    /// Square of the speed below which a brick rests.
    static float maxVelocityToJoinRubbleSqared;

    ~SmokeManager() override;
    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void UpdateCallback() override;

    /// A brick broke: it waits in the queue until it rests.
    void OnElementBroken(DestructibleObjectElement* obj);
    /// Back in the menu every group and the queue are cleared at once.
    void OnGameStateChanged(GameState current);

    void UpdateToDoQueue();
    void UpdateRubbleGroups();
    void TryMergeRubbleGroups();
    /// The nearest group in reach of `position`, or a new one.
    RubbleGroup* FindRubbleGroup(glm::vec3 position);
    RubbleGroup* CreateRubbleGroup(glm::vec3 position);
    void PrewarmRubbleGroups(int prewarmCount);
    void ClearRubbleGroups();
    void ClearToDoQueue();

    /// Live groups.
    const std::vector<RubbleGroup*>& RubbleGroups() const { return _rubbleGroups; }
    /// Bricks waiting to join a group.
    size_t QueuedCount() const { return _toDoQueue.size(); }

private:
    Common::UpdateManager* _updateManager = nullptr;
    OmbrixABManager* _abManager = nullptr;
    GameManager* _gameManager = nullptr;
    LevelManager* _levelManager = nullptr;
    Common::ObjectPoolService* _poolService = nullptr;

    std::shared_ptr<SmokeConfig> _smokeConfig;
    const Engine::Template* _smokeTemplate = nullptr;
    std::deque<DestructibleObjectElement*> _toDoQueue;
    std::vector<RubbleGroup*> _rubbleGroups;
    std::vector<RubbleGroup*> _rubbleGroupsPool;
    std::vector<std::unique_ptr<RubbleGroup>> _allGroups;
    std::vector<DestructibleObjectElement*> _elementBuffer;
    Engine::Rng _rng{0x5e0c4ef1ULL};  // its own generator: sampling rubble never shifts the game's draws
    bool _subscribed = false;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
