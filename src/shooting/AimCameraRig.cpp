/*
 * Each LateUpdate reads the marker and the castle anew and moves this object's transform to match.
 * With no castle, pivot or marker, the last pose stays.
 */
#include "shooting/AimCameraRig.h"

#include <glm/geometric.hpp>

#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "game/LevelManager.h"
#include "shooting/CannonController.h"

BB_REFLECT(Corvane::AimCameraRig) {}

namespace Corvane {

void AimCameraRig::InjectFields(Engine::Injector& in) {
    in.Get(_cannonController);
    in.Get(_levelManager);
}

void AimCameraRig::LateUpdate() {
    DestructibleObjectRoot* castle = _levelManager->targetObject;
    Engine::GameObject* marker = _cannonController->aimCameraPosition;
    if (!castle || !castle->pivot() || !marker) return;
    const glm::vec3 position = marker->GetTransform().GetPosition();
    const glm::vec3 look = castle->pivot()->GetPosition() - position;
    // A marker exactly on the pivot gives a zero look vector, which has no direction to turn to.
    if (glm::dot(look, look) <= 0.0f) return;
    GetTransform().SetPositionAndRotation(position, Engine::Transform::LookRotation(look, {0, 1, 0}));
}

}  // namespace Corvane
