/*
 * Registers the touch area for reflection with just its Graphic base.
 */
#include "engine/ui/TouchArea.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Engine::TouchArea) { t.Base<Engine::Graphic>(); }
