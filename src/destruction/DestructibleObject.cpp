/*
 * Returns a prop to its authored local pose when the game enters the menu. Record runs from Inject
 * or Awake, whichever comes first, and keeps the first pose; the state subscription made in Inject
 * then calls Rebuild, and OnDestroy ends it.
 */
#include "destruction/DestructibleObject.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameManager.h"
#include "game/GameState.h"

BB_REFLECT(Corvane::DestructibleObject) {}

namespace Corvane {

void DestructibleObject::Awake() { Record(); }

void DestructibleObject::Record() {
    // A second call must not replace the authored pose with one the prop has since moved to.
    if (_recorded) return;
    _recorded = true;
    _basePosition = GetTransform().GetLocalPosition();
    _baseRotation = GetTransform().GetLocalRotation();
    _rigidbody = GetComponent<Engine::Rigidbody>();
}

void DestructibleObject::InjectFields(Engine::Injector& in) { in.Optional(gameManager); }

void DestructibleObject::Inject() {
    // Injection comes before Awake: take the authored pose now so a rebuild never uses an unset one.
    Record();
    if (gameManager)
        _stateChanged = gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState current) {
            if (current == GameState::Menu) Rebuild();
        });
}

void DestructibleObject::OnDestroy() { _stateChanged.Reset(); }

void DestructibleObject::Rebuild() {
    GetTransform().SetLocalPositionAndRotation(_basePosition, _baseRotation);
    // Leftover speed would carry the prop away from the pose just restored.
    if (_rigidbody) {
        _rigidbody->SetVelocity(glm::vec3(0.0f));
        _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
}

}  // namespace Corvane
