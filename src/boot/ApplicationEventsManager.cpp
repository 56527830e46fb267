/*
 * Registers the component with reflection and lists no fields for it.
 */
#include "boot/ApplicationEventsManager.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::ApplicationEventsManager) {}
