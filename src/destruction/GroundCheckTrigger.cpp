/*
 * Keeps the colliders inside a trigger and raises `OnGrounded` just when the list stops or starts
 * being empty.
 */
#include "destruction/GroundCheckTrigger.h"

#include <algorithm>

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::GroundCheckTrigger) {}

namespace Corvane {

void GroundCheckTrigger::OnTriggerEnter(Engine::Collider& other) {
    const bool wasEmpty = currentColliders.empty();
    currentColliders.push_back(&other);
    if (wasEmpty) OnGrounded(true);
}

void GroundCheckTrigger::OnTriggerExit(Engine::Collider& other) {
    auto it = std::find(currentColliders.begin(), currentColliders.end(), &other);
    // Exits of colliders not listed, as after `OnDisable`, are ignored.
    if (it == currentColliders.end()) return;
    currentColliders.erase(it);
    if (currentColliders.empty()) OnGrounded(false);
}

// Empties the list without raising `OnGrounded`.
void GroundCheckTrigger::OnDisable() { currentColliders.clear(); }

}  // namespace Corvane
