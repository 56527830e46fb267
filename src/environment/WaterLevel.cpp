/*
 * Stores the object's world height in a static once, at Awake; moving the object later leaves it
 * unchanged.
 */
#include "environment/WaterLevel.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::WaterLevel) {}

namespace Corvane {

float WaterLevel::waterLevel = 0.0f;

void WaterLevel::Awake() { waterLevel = GetTransform().GetPosition().y; }

}  // namespace Corvane
