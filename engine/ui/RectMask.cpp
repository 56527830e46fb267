/*
 * Registers the mask with reflection; it has no fields to list.
 */
#include "engine/ui/RectMask.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Engine::RectMask) {}
