/*
 * Registers PointerListener with the reflection system, listing no fields for it.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Engine::PointerListener) {}
