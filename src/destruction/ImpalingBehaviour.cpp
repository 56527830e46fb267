/*
 * Registers the marker with reflection; it has no fields to expose.
 */
#include "destruction/ImpalingBehaviour.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::ImpalingBehaviour) {}
