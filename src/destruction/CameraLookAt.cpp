/*
 * Registers the marker component with reflection; it has no logic.
 */
#include "destruction/CameraLookAt.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::CameraLookAt) {}
