#include "destruction/Knight.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "common/update/UpdateManager.h"
#include "destruction/GroundCheckTrigger.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/GameManager.h"
#include "game/GameState.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "shooting/CannonController.h"

BB_REFLECT(Corvane::Knight) {
    using K = Corvane::Knight;
    t.Field("ragdollRoot", &K::ragdollRoot).Required().Field("breakDamage", &K::breakDamage);
    t.Field("attachementRoot", &K::attachementRoot).Field("fallDeathHeight", &K::fallDeathHeight);
}

namespace Corvane {

Engine::Event<Knight*> Knight::KnightDied;

namespace {
// Limb joints: a cone about the limb's length and a small twist, loose enough to fold, tight enough that a
// lying knight keeps a human shape.
constexpr float kKnightSwingLimit = 55.0f;
constexpr float kKnightTwistLimit = 20.0f;
// A lying ragdoll whose bones all stay below this speed (m/s) for this long is put to sleep: a limb propped
// at its joint limit can otherwise creep for seconds.
constexpr float kRagdollStillSpeed = 0.3f;
constexpr float kRagdollStillSeconds = 0.5f;
}  // namespace

void Knight::InjectFields(Engine::Injector& in) {
    in.Optional(_gameManager);
    in.Optional(_abManager);
    in.Optional(_cannonController);
    in.Optional(_updateManager);
}

void Knight::Awake() { Init(); }

void Knight::Init() {
    if (_initialized) return;
    _initialized = true;
    Engine::GameObject& self = GetGameObject();
    _basePosition = GetTransform().GetLocalPosition();
    _baseRotation = GetTransform().GetLocalRotation();
    if (attachementRoot) {
        _attachementPos = attachementRoot->GetTransform().GetLocalPosition();
        _attachementRotation = attachementRoot->GetTransform().GetLocalRotation();
        _attachRigidbody = attachementRoot->GetComponent<Engine::Rigidbody>();
    }
    _animator = self.GetComponentInChildren<Engine::Animator>(true);
    _trailRenderer = self.GetComponentInChildren<Engine::TrailRenderer>(true);
    _groundCheckTrigger = self.GetComponentInChildren<GroundCheckTrigger>(true);
    _mainCollider = self.GetComponent<Engine::Collider>();
    _mainRigidbody = self.GetComponent<Engine::Rigidbody>();
    if (_groundCheckTrigger)
        _grounded = _groundCheckTrigger->OnGrounded.Subscribe([this](bool grounded) { OnGrounded(grounded); });
    if (ragdollRoot) {
        ragdollRoot->GetComponentsInChildren(_colliders, true);
        ragdollRoot->GetComponentsInChildren(_rigidBodies, true);
    }
    std::erase(_rigidBodies, _mainRigidbody);
    for (Engine::Rigidbody* body : _rigidBodies) {
        _boneBasePositions.push_back(body->GetTransform().GetLocalPosition());
        _boneBaseRotations.push_back(body->GetTransform().GetLocalRotation());
    }
    BuildJoints();
    if (ragdollRoot) ragdollRoot->GetComponentsInChildren(_joints, true);
    DoRagdoll(false);
}

void Knight::BuildJoints() {
    // Each bone hangs from the nearest bone body above it, at its own origin (shoulder, hip, neck), twisting
    // about its length (the direction to its collider's centre).
    for (Engine::Rigidbody* body : _rigidBodies) {
        Engine::GameObject& bone = body->GetGameObject();
        if (bone.GetComponent<Engine::Joint>()) continue;
        Engine::Rigidbody* parent = nullptr;
        for (Engine::GameObject* p = bone.GetParent(); p && p != &GetGameObject() && !parent; p = p->GetParent())
            parent = p->GetComponent<Engine::Rigidbody>();
        if (!parent) continue;
        auto& joint = bone.AddComponent<Engine::CharacterJoint>();
        glm::vec3 axis(0.0f, -1.0f, 0.0f);
        if (auto* collider = bone.GetComponent<Engine::Collider>(); collider && glm::length(collider->GetCenter()) > 0.0f)
            axis = glm::normalize(collider->GetCenter());
        joint.SetAxis(axis);
        joint.SetLimits(kKnightSwingLimit, kKnightSwingLimit, kKnightTwistLimit);
        joint.SetConnectedBody(parent);
    }
}

void Knight::Inject() {
    Init();
    if (!IsEnabled()) return;
    const auto& config = _abManager ? _abManager->GetCurrentConfig() : nullptr;
    if (!config || !config->ragdollKnights) {
        GetGameObject().SetActive(false);
        return;
    }
    if (_cannonController) {
        _subscriptions += _cannonController->OnPositionChanged.Subscribe([this](glm::vec3 p) { OnCannonPositionChanged(p); });
        OnCannonPositionChanged(_cannonController->GetTransform().GetPosition());
    }
    SubscribeGameState();
    UpdateWatch();
}

void Knight::SubscribeGameState() {
    if (_gameManager)
        _subscriptions += _gameManager->OnGameStateChanged.Subscribe(
            [this](GameState, GameState current) { OnGameStateChanged(current); });
}

void Knight::OnEnable() {
    // Switched off at rest it held no supports: it looks at its ground again.
    Wake();
    UpdateWatch();
}

void Knight::OnDisable() {
    _subscriptions.Clear();
    _supports.ReleaseAll(*this);
    _falling = false;
    UpdateWatch();
}

void Knight::OnGameStateChanged(GameState current) {
    if (current == GameState::Menu) RestorePosition();
}

void Knight::OnCannonPositionChanged(glm::vec3 position) {
    const glm::vec3 self = GetTransform().GetPosition();
    const glm::vec3 towards(position.x - self.x, 0.0f, position.z - self.z);
    if (glm::dot(towards, towards) < 1e-8f) return;
    GetTransform().SetRotation(Engine::Transform::LookRotation(towards, glm::vec3(0.0f, 1.0f, 0.0f)));
    _baseRotation = GetTransform().GetLocalRotation();
}

// ---------------------------------------------------------------- life and death

void Knight::DoRagdoll(bool isRagDoll) {
    if (isRagDoll && !_isDead) {
        _isDead = true;
        KnightDied(this);
    }
    if (isRagDoll) SetFalling(false);
    const glm::vec3 carried = _mainRigidbody && !_mainRigidbody->IsKinematic() ? _mainRigidbody->GetVelocity() : glm::vec3(0.0f);
    // Standing bones are out of the world (no bodies, pairs or joints to step); a dead knight's bones enter
    // it where the model holds them and fall with the speed it had. Bodies come first so that each collider
    // joins its own bone, and joints last so that they link the bodies at their standing pose.
    if (isRagDoll) {
        for (Engine::Rigidbody* body : _rigidBodies) {
            body->SetKinematic(false);
            body->SetUseGravity(true);
            body->SetEnabled(true);
            body->SetVelocity(carried);
        }
        for (Engine::Collider* c : _colliders) c->SetEnabled(true);
        for (Engine::Joint* j : _joints) j->SetEnabled(true);
    } else {
        for (Engine::Joint* j : _joints) j->SetEnabled(false);
        for (Engine::Collider* c : _colliders) c->SetEnabled(false);
        for (Engine::Rigidbody* body : _rigidBodies) body->SetEnabled(false);
    }
    if (_mainCollider) _mainCollider->SetEnabled(!isRagDoll);
    if (_mainRigidbody) {
        // The main body stops where the knight died: its bones move on their own from there.
        _mainRigidbody->SetUseGravity(!isRagDoll);
        _mainRigidbody->SetKinematic(isRagDoll);
    }
    _resting = false;
    _supports.ReleaseAll(*this);
    _ragdollAsleep = false;
    _ragdollStillFor = 0.0f;
    if (_animator) _animator->SetEnabled(!isRagDoll);
    UpdateWatch();
}

void Knight::Rest() {
    if (_isDead || _resting || !_mainRigidbody) return;
    _resting = true;
    _mainRigidbody->SetKinematic(true);
    // A trigger kept over the bricks would keep its pairs stepped for as long as the knight stands: what it
    // holds now is told to report going away instead, and the trigger goes off.
    if (_groundCheckTrigger) {
        for (Engine::Collider* c : _groundCheckTrigger->currentColliders) _supports.Hold(c->GetGameObject(), *this);
        _groundCheckTrigger->GetGameObject().SetActive(false);
    }
    UpdateWatch();
}

void Knight::Wake() {
    if (_isDead || !_resting) return;
    _resting = false;
    _supports.ReleaseAll(*this);
    if (_mainRigidbody) _mainRigidbody->SetKinematic(false);
    if (_groundCheckTrigger && !_groundCheckTrigger->GetGameObject().ActiveSelf()) {
        // Until the ground check finds ground again (on the next step when it is there) the knight counts as
        // falling from where it stands.
        SetFalling(true);
        _groundCheckTrigger->GetGameObject().SetActive(true);
    }
    UpdateWatch();
}

void Knight::OnSupportLost(RestSupport& support) {
    _supports.Forget(support);
    if (IsActiveAndEnabled()) Wake();
}

void Knight::UpdateWatch() {
    if (!_updateManager) return;
    const bool wanted = _initialized && (_isDead ? !_ragdollAsleep : !_resting) && IsActiveAndEnabled();
    if (wanted == _watching) return;
    const int frame = GetWorld().GetTime().frameCount;
    if (!wanted) {
        CancelInvoke("Watch");
        _watching = false;
        _unwatchedFrame = frame;
        _updateManager->UnSubscribe(this);
        return;
    }
    // The manager drops every entry of a listener whose removal is still pending (until its next pass, at
    // most one frame on): come back once that has run.
    if (frame - _unwatchedFrame <= 1) {
        CancelInvoke("Watch");
        Invoke("Watch", 0.0f, [this] { UpdateWatch(); });
        return;
    }
    _watching = true;
    _updateManager->Subscribe(this);
}

void Knight::PushRagdoll(glm::vec3 force) {
    // Every bone gets the push scaled by its share of the mean bone mass, so the whole body is thrown at one
    // speed: equal forces would fling the light limbs off the heavy hips and tear at the joints.
    if (_rigidBodies.empty()) return;
    float total = 0.0f;
    for (const Engine::Rigidbody* body : _rigidBodies) total += body->GetMass();
    const float mean = total / static_cast<float>(_rigidBodies.size());
    for (Engine::Rigidbody* body : _rigidBodies) body->AddForce(force * (body->GetMass() / mean));
}

void Knight::OnCollisionEnter(const Engine::Collision& collision) {
    // Only something moving touches a resting knight (its support waking counts): it may be pushed or lose
    // its footing, so it moves again.
    Wake();
    if (!_abManager || !collision.rigidbody) return;
    if (attachementRoot && collision.transform == &attachementRoot->GetTransform()) return;
    const glm::vec3 v = collision.rigidbody->GetVelocity();
    const float s = glm::length(v);
    const glm::vec3 dir = s > 0.0f ? v / s : glm::vec3(0.0f);
    const glm::vec3 at = collision.ContactCount() > 0 ? collision.GetContact(0).point : GetTransform().GetPosition();
    const auto& config = _abManager->GetCurrentConfig();
    DealDamage(0.1f * s, at, dir, config ? config->knockbackMultiplier : 0.0f, false);
}

bool Knight::DealDamage(float damage, glm::vec3 /*hitPosition*/, glm::vec3 dir, float knockbackMultiplier,
                        bool /*isDirectHit*/) {
    _currentDamage += damage;
    if (_currentDamage >= breakDamage) {
        DoRagdoll(true);
        PushRagdoll(dir * (knockbackMultiplier * 3.0f * damage));
    } else {
        Wake();
    }
    return false;
}

float Knight::LaserHit(float damage, Engine::Ray ray) {
    if (_currentDamage < breakDamage) {
        _currentDamage += damage;
        if (_currentDamage >= breakDamage) DoRagdoll(true);
    } else {
        PushRagdoll(ray.direction * (50.0f * GetWorld().GetTime().deltaTime));
    }
    return 0.0f;  // a knight absorbs the whole beam
}

void Knight::DealRVDamage(Engine::Collider* thisCollider, Engine::Transform* dynamiteTransform, float /*radius*/,
                          float damage, float knockBack) {
    const glm::vec3 p = dynamiteTransform ? dynamiteTransform->GetPosition() : GetTransform().GetPosition();
    const glm::vec3 c = thisCollider ? thisCollider->ClosestPoint(p) : GetTransform().GetPosition();
    DealDamage(damage, p, c - p, knockBack, false);
}

// ---------------------------------------------------------------- falls

void Knight::OnGrounded(bool newIsGrounded) {
    if (_isDead) return;
    // A knight whose footing goes starts to fall; it dies once it has dropped far enough, and a short drop
    // onto something (a settling brick, a step down) leaves it standing.
    if (!newIsGrounded) Wake();
    SetFalling(!newIsGrounded);
}

void Knight::SetFalling(bool falling) {
    if (falling == _falling) return;
    _falling = falling;
    if (falling) _fallStartHeight = GetTransform().GetPosition().y;
}

void Knight::SettleRagdoll() {
    float fastest = 0.0f;
    for (const Engine::Rigidbody* body : _rigidBodies) fastest = std::max(fastest, glm::length(body->GetVelocity()));
    if (fastest > kRagdollStillSpeed) {
        _ragdollStillFor = 0.0f;
        return;
    }
    _ragdollStillFor += GetWorld().GetTime().deltaTime;
    if (_ragdollStillFor < kRagdollStillSeconds) return;
    for (Engine::Rigidbody* body : _rigidBodies) body->Sleep();
    _ragdollAsleep = true;
    UpdateWatch();
}

void Knight::UpdateCallback() {
    if (_isDead) {
        SettleRagdoll();
        return;
    }
    if (_falling) {
        if (_fallStartHeight - GetTransform().GetPosition().y > fallDeathHeight) DoRagdoll(true);
        return;
    }
    if (_mainRigidbody && _mainRigidbody->IsSleeping()) Rest();
}

// ---------------------------------------------------------------- restore

void Knight::RestorePosition() {
    if (_trailRenderer) _trailRenderer->emitting = false;
    _isDead = false;
    _currentDamage = 0.0f;
    SetFalling(false);
    Engine::GameObject* ground = _groundCheckTrigger ? &_groundCheckTrigger->GetGameObject() : nullptr;
    if (ground) ground->SetActive(false);
    GetTransform().SetLocalPositionAndRotation(_basePosition, _baseRotation);
    if (attachementRoot) {
        attachementRoot->GetTransform().SetLocalPositionAndRotation(_attachementPos, _attachementRotation);
        if (_attachRigidbody) {
            _attachRigidbody->SetVelocity(glm::vec3(0.0f));
            _attachRigidbody->SetAngularVelocity(glm::vec3(0.0f));
        }
    }
    for (size_t i = 0; i < _rigidBodies.size(); ++i) {
        _rigidBodies[i]->SetVelocity(glm::vec3(0.0f));
        _rigidBodies[i]->SetAngularVelocity(glm::vec3(0.0f));
        _rigidBodies[i]->GetTransform().SetLocalPositionAndRotation(_boneBasePositions[i], _boneBaseRotations[i]);
    }
    DoRagdoll(false);
    if (_mainRigidbody) {
        _mainRigidbody->SetVelocity(glm::vec3(0.0f));
        _mainRigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
    if (ground) ground->SetActive(true);
    if (_trailRenderer) {
        _trailRenderer->Clear();
        _trailRenderer->emitting = true;
    }
}

}  // namespace Corvane
