/*
 * Registers the marker with reflection, with no fields to list.
 */
#include "environment/SharedTerrainMaterialSource.h"

#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::SharedTerrainMaterialSource) {}
