// An explosive barrel standing on or around a castle: it takes hits, explodes once and may set off others.
#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "destruction/IDestructible.h"
#include "destruction/IRestorable.h"
#include "destruction/RestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/di/Injectable.h"
#include "shooting/IPerfectTarget.h"

namespace Engine {
class Rigidbody;
struct Template;
}  // namespace Engine

namespace Corvane {

namespace Common {
class ObjectPoolService;
}

class CannonController;
class DestructibleObjectElement;
class GameManager;
class LevelManager;
class OmbrixABManager;
class OmbrixMarketingConfig;
struct GameConfig;
enum class GameState;

/// A barrel on the "Destructible" layer. Hidden until the level start chooses it; pinned to the castle
/// piece it stands on until that piece breaks loose; a free barrel that has come to rest turns kinematic (no
/// cost to the simulation) until a touch, a hit or the loss of what it stands on (`RestSupport`) moves it
/// again; explodes once (dealing fall-off damage around it)
/// when its health runs out, on a perfect shot, a laser or the castle blow; shown again after a restore.
class ExplosiveBarrel : public Engine::Component,
                       public Engine::Injectable,
                       public IDestructible,
                       public IRestorable,
                       public IRestingOnSupport,
                       public IPerfectTarget {
public:
    /// Most colliders one explosion examines.
    static constexpr int kCollidersBufferSize = 1000;

    /// A hit or another barrel's blast set a barrel off.
    static Engine::Event<> OnDirectExplosion;
    /// A contact set a barrel off.
    static Engine::Event<> OnTriggeredExplosion;
    /// A perfect cannonball set a barrel off.
    static Engine::Event<> OnPerfectExplosion;

    /// Authored: the castle piece the barrel stands on (pinned while it holds), or null.
    DestructibleObjectElement* parentObject = nullptr;
    /// Authored: centre of the sector, in degrees, from which the barrel may be shown.
    float sightAngleDirection = 0.0f;
    /// Authored: full width of that sector, in degrees.
    float sightAngleWidth = 360.0f;
    /// Authored: damage the barrel absorbs before it explodes.
    float maxHealth = 1.0f;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    // IDestructible
    bool DealDamage(float damage, glm::vec3 hitPosition, glm::vec3 dir, float knockbackMultiplier,
                    bool isDirectHit) override;
    float LaserHit(float damage, Engine::Ray ray) override;
    void DealRVDamage(Engine::Collider* thisCollider, Engine::Transform* dynamiteTransform, float radius,
                      float damage, float knockBack) override;
    // IRestorable
    void RestorePosition() override;
    void RestoreConnections() override {}
    // IPerfectTarget
    void PerfectExplode(bool fromDirectHit) override;
    // IRestingOnSupport: what it rests on went away; it moves again.
    void OnSupportLost(RestSupport& support) override;

    /// Contact damage (no push).
    void DealDamage(float damage);
    /// Hides the barrel and damages every destructible collider within `radius`; spawns `particle`.
    void Explode(float damage, float radius, const Engine::Template* particle);
    /// The castle blow's explosion: every destructible object within twice the barrel radius gets RV damage.
    void RVExplode();
    /// The ordinary explosion.
    void DestroyObject();
    /// Barrels do not break loose; they explode.
    void BreakObject() {}
    /// True when the cannon lies inside the barrel's sight sector.
    bool IsAvailable() const;
    /// The sight test: is the direction from `barrel` to `cannon` within `width` / 2 degrees of
    /// `direction` (authored in the barrel's frame; `barrelYaw` is its world yaw in degrees)?
    static bool SightContains(float direction, float width, glm::vec3 barrel, float barrelYaw, glm::vec3 cannon);

    /// Shows the barrel when it is in `chosen`, hides it otherwise.
    void OnBarrelsInitialized(const std::vector<ExplosiveBarrel*>& chosen);
    /// The castle blow of a skip.
    void OnCastleBlow();
    /// Health left (may be below zero when direct hits cannot set the barrel off).
    float Health() const { return _health; }
    /// True between an explosion and the next restore.
    bool HasExploded() const { return _exploded; }
    /// True while a free barrel rests: kinematic until something moves it.
    bool IsResting() const { return _resting; }

private:
    void Init();
    void Pin(bool pinned);
    /// While free and moving, looks now and then whether the body has come to rest.
    void WatchForRest(bool watch);
    /// A free barrel at rest turns kinematic and holds what it stands on.
    void Rest();
    /// A resting barrel turns dynamic again.
    void Wake();
    void OnGameStateChanged(GameState current);
    void OnLevelUnloading();
    void SpawnParticle(const Engine::Template* particle, glm::vec3 position);
    /// Calls `visit(collider, target)` for every destructible collider (not the barrel's own) within `radius`.
    template <class Visit>
    void ForEachDestructible(glm::vec3 center, float radius, Visit&& visit);
    Engine::Coroutine DelayedRVExplode(float delay);

    OmbrixABManager* _abManager = nullptr;
    GameManager* _gameManager = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixMarketingConfig* _marketingConfig = nullptr;
    CannonController* _cannonController = nullptr;
    Common::ObjectPoolService* _objectPoolService = nullptr;
    Engine::Template* destructionTemplate = nullptr;
    Engine::Template* _perfectDestructionTemplate = nullptr;

    const GameConfig* _gameConfig = nullptr;
    float _health = 0.0f;
    glm::vec3 _basePosition{0.0f};
    glm::quat _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Rigidbody* _rigidbody = nullptr;
    Engine::LayerMask _destructibleMask;
    Engine::LayerMask _groundMask;
    bool _isInitialized = false;
    bool _exploded = false;
    bool _pinned = false;
    bool _resting = false;
    HeldSupports _supports;
    Engine::SubscriptionSet _subscriptions;
    Engine::Subscription _parentBroken;
};

}  // namespace Corvane
