/*
 * Marks a castle piece as grounded when it first strikes this collider; pieces already grounded
 * and objects without a DestructibleObjectElement are ignored.
 */
#include "destruction/GroundObjectElement.h"

#include "destruction/DestructibleObjectElement.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collision.h"

BB_REFLECT(Corvane::GroundObjectElement) {}

namespace Corvane {

void GroundObjectElement::OnCollisionEnter(const Engine::Collision& collision) {
    if (!collision.gameObject) return;
    auto* element = collision.gameObject->GetComponent<DestructibleObjectElement>();
    if (!element || element->IsGrounded) return;
    // Set before the event, so its listeners already see the piece grounded.
    element->IsGrounded = true;
    element->RaiseHitGroundEvent();
}

}  // namespace Corvane
