/*
 * Draws a placement's barrels into currentBarels and returns a reference to that list, so a later
 * draw changes it.
 */
#include "shooting/CannonSetup.h"

#include "destruction/BarrelsSetup.h"
#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::CannonSetup) {}

namespace Corvane {

const std::vector<ExplosiveBarrel*>& CannonSetup::InitBarrels(int count) {
    ChooseBarrels(availableBarrels, count, currentBarels);
    return currentBarels;
}

}  // namespace Corvane
