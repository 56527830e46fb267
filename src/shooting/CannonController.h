// The player's cannon in the scene: placement, aim camera marker, the current model and cannonball spawning.
#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "shooting/Trajectory.h"

namespace Engine {
class Container;
class GameObject;
struct Template;
}  // namespace Engine

namespace Corvane {

class BoostersManager;
class Cannon;
class CannonBall;
class CannonSetup;
class DestructibleObjectRoot;
struct GameConfig;
class LevelManager;
class SkinManager;
struct SkinData;
class OmbrixABManager;
class OmbrixMarketingConfig;
namespace Common {
class ComponentCache;
class ObjectPoolService;
}  // namespace Common

/// Scene component that stays from level to level. It moves to the placement the level picks, faces the
/// castle, places the aim camera marker behind the cannon, builds the cannon model and spawns cannonballs.
class CannonController : public Engine::Component, public Engine::Injectable {
public:
    // --- authored ---
    /// The marker the aim camera follows.
    Engine::GameObject* aimCameraPosition = nullptr;
    /// The cannon model built at start.
    std::shared_ptr<Engine::Template> cannonTemplate;
    /// Ordinary cannonball.
    std::shared_ptr<Engine::Template> cannonBallTemplate;
    /// Cannonball of perfect shots.
    std::shared_ptr<Engine::Template> perfectCannonBallTemplate;
    /// Impact effect of ordinary hits.
    std::shared_ptr<Engine::Template> destructionEffectTemplate;
    /// Impact effect of perfect hits.
    std::shared_ptr<Engine::Template> perfectDestructionEffectTemplate;

    /// The current model's component.
    Cannon* cannon = nullptr;
    /// Name of the skin whose cannon stands ("" for the authored one).
    std::string cannonData;

    // --- events ---
    /// A launch was decided (before the cannonball leaves, also for charged shots).
    Engine::Event<const Trajectory&> OnProjectileConfirmed;
    /// A cannonball was spawned and launched.
    Engine::Event<CannonBall*, const Trajectory&> OnProjectileShoot;
    /// The controller moved to a cannon placement.
    Engine::Event<glm::vec3> OnPositionChanged;
    /// A new cannon model was built.
    Engine::Event<Cannon*> CannonChanged;

    /// Builds the equipped skin's cannon (the authored model when no skins are configured).
    void InitCannon();
    /// Replaces the cannon model by a copy of `model`.
    void ChangeCannon(const std::shared_ptr<Engine::Template>& model);
    /// Builds `skin`'s cannon and takes its cannonballs and impact effects (those it leaves unset stay).
    void ChangeCannon(const SkinData& skin);
    /// Moves to `position`'s place (when a castle is known) and re-places the aim camera.
    void InitPosition(Engine::GameObject& position);
    /// Faces the castle and puts the aim camera marker behind the cannon.
    void InitAimCameraPosition();
    /// Spawns and launches a cannonball.
    void Shoot(const glm::vec3& position, const glm::vec3& startVelocity, const Trajectory& trajectory, float damage,
               float explosionRadius, float knockbackMultiplier);

    /// A placement was chosen for the level.
    void OnCannonPicked(CannonSetup* setup);
    /// A castle registered itself.
    void OnTargetObjectSet(DestructibleObjectRoot* root);
    /// The aim camera settings changed.
    void OnCameraSettingChanged(float depth, float height, float side);
    /// A cannonball exploded at its hit: the impact effect.
    void OnCannonballHitTarget(CannonBall* ball, const Trajectory& trajectory);

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Start() override;

private:
    OmbrixABManager* _abManager = nullptr;
    LevelManager* _levelManager = nullptr;
    OmbrixMarketingConfig* _marketingConfig = nullptr;
    Engine::Container* _container = nullptr;
    Common::ObjectPoolService* _objectPoolService = nullptr;
    Common::ComponentCache* _componentCache = nullptr;
    BoostersManager* _boostersManager = nullptr;
    SkinManager* _skinManager = nullptr;
    const GameConfig* _gameConfig = nullptr;
    Engine::SubscriptionSet _subscriptions;

    Engine::GameObject* _cannonObject = nullptr;
    glm::vec3 _aimCameraOffset{0.0f};
    bool _cannonBuilt = false;
};

}  // namespace Corvane
