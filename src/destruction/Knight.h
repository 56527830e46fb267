// Knights on the castle walls: they face the cannon, die from hits, blasts and falls, and become ragdolls.
#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "common/update/IUpdateable.h"
#include "destruction/IDestructible.h"
#include "destruction/IRestorable.h"
#include "destruction/RestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
class Animator;
class Collider;
class GameObject;
class Joint;
class Rigidbody;
class TrailRenderer;
}  // namespace Engine

namespace Corvane {

namespace Common {
class UpdateManager;
}

class CannonController;
class GameManager;
class GroundCheckTrigger;
class OmbrixABManager;
enum class GameState;

/// A knight standing on the castle (not part of its health). Standing, its own upright body and collider
/// carry it and its bones are plain parts of the model, out of the physics world; dead, the main body stops
/// and the bones (rigid bodies joined to the hips) enter the world and fall under gravity. Once its body has
/// come to rest it turns kinematic and its ground check goes off, so it costs the simulation nothing: a touch
/// by anything moving (its support starting to move included), a hit, or what it stands on going away
/// (`RestSupport`) wakes it, and the ground check then looks again. A standing knight dies when its damage reaches `breakDamage` or when it falls
/// farther than `fallDeathHeight` after losing the ground; a restore stands it up again.
class Knight : public Engine::Component,
               public Engine::Injectable,
               public IDestructible,
               public IRestorable,
               public IRestingOnSupport,
               public Common::IUpdateable {
public:
    /// Raised once per death, with the knight.
    static Engine::Event<Knight*> KnightDied;

    /// Authored: root of the ragdoll bones (each child bone has a rigid body and a collider).
    Engine::GameObject* ragdollRoot = nullptr;
    /// Authored: accumulated damage at which the knight dies.
    float breakDamage = 1.0f;
    /// Authored: a carried object with its own rigid body (restored with the knight), or null.
    Engine::GameObject* attachementRoot = nullptr;
    /// Authored: drop below the point where the ground was lost at which a fall kills.
    float fallDeathHeight = 0.75f;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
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
    // IUpdateable: while awake, follows a fall and waits for the body to come to rest; dead, waits for the
    // ragdoll to lie still and puts it to sleep.
    void UpdateCallback() override;
    // IRestingOnSupport: what it rests on went away; it moves again.
    void OnSupportLost(RestSupport& support) override;

    /// Switches between standing (false) and ragdoll (true); the first switch to ragdoll is the death.
    void DoRagdoll(bool isRagDoll);
    /// The death.
    void BreakObject() { DoRagdoll(true); }
    /// Knights are never removed.
    void DestroyObject() {}
    /// Turns the knight about the vertical to face the cannon at `position`; keeps that as its base pose.
    void OnCannonPositionChanged(glm::vec3 position);
    /// The ground trigger's report.
    void OnGrounded(bool newIsGrounded);

    /// True from the death until the next restore.
    bool IsDead() const { return _isDead; }
    /// True while it stands at rest: its body is kinematic and asleep, its ground check off, until something
    /// wakes it.
    bool IsResting() const { return _resting; }
    /// Damage taken since the last restore.
    float CurrentDamage() const { return _currentDamage; }
    /// The ragdoll's bodies (hips first).
    const std::vector<Engine::Rigidbody*>& RagdollBodies() const { return _rigidBodies; }

protected:
    /// Restores on the return to the menu.
    void OnGameStateChanged(GameState current);
    /// The knight's injection without the facing and the configuration test (the king's own Inject uses it).
    void SubscribeGameState();
    OmbrixABManager* _abManager = nullptr;
    GameManager* _gameManager = nullptr;

private:
    void Init();
    void BuildJoints();
    void PushRagdoll(glm::vec3 force);
    void SetFalling(bool falling);
    /// Stands still for good: the body turns kinematic until woken.
    void Rest();
    /// A resting knight's body turns dynamic again and its ground check comes back.
    void Wake();
    /// Follows frames while it is alive and not resting, or dead with its ragdoll still moving.
    void UpdateWatch();
    /// Puts the ragdoll to sleep once every bone has stayed slow for a while.
    void SettleRagdoll();

    CannonController* _cannonController = nullptr;
    Common::UpdateManager* _updateManager = nullptr;

    Engine::Collider* _mainCollider = nullptr;
    Engine::Rigidbody* _mainRigidbody = nullptr;
    std::vector<Engine::Collider*> _colliders;
    std::vector<Engine::Rigidbody*> _rigidBodies;
    std::vector<Engine::Joint*> _joints;
    Engine::Rigidbody* _attachRigidbody = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::TrailRenderer* _trailRenderer = nullptr;
    GroundCheckTrigger* _groundCheckTrigger = nullptr;
    HeldSupports _supports;
    float _currentDamage = 0.0f;
    glm::vec3 _basePosition{0.0f};
    glm::quat _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<glm::vec3> _boneBasePositions;
    std::vector<glm::quat> _boneBaseRotations;
    glm::vec3 _attachementPos{0.0f};
    glm::quat _attachementRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isDead = false;
    bool _initialized = false;
    bool _falling = false;
    bool _resting = false;
    bool _ragdollAsleep = false;
    float _ragdollStillFor = 0.0f;
    bool _watching = false;
    int _unwatchedFrame = -10;
    float _fallStartHeight = 0.0f;
    Engine::SubscriptionSet _subscriptions;
    Engine::Subscription _grounded;
};

}  // namespace Corvane
