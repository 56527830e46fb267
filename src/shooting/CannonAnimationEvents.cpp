/*
 * Binds the animation event name "Shooted" to the method that raises OnShooted for subscribers.
 */
#include "shooting/CannonAnimationEvents.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::CannonAnimationEvents) {}

namespace Corvane {

CannonAnimationEvents::CannonAnimationEvents() { AddAnimationEvent("Shooted", [this] { Shooted(); }); }

}  // namespace Corvane
