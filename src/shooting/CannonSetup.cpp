#include "shooting/CannonSetup.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/data/Reflection.h"

BB_REFLECT(Corvane::CannonSetup) {}

namespace Corvane {

const std::vector<ExplosiveBarrel*>& CannonSetup::InitBarrels(int count) {
    const int available = static_cast<int>(availableBarrels.size());
    if (count >= available) {
        currentBarels = availableBarrels;
        return currentBarels;
    }
    currentBarels.clear();
    while (static_cast<int>(currentBarels.size()) < count) {
        ExplosiveBarrel* pick = availableBarrels[static_cast<size_t>(Engine::Random::Range(0, available))];
        if (std::find(currentBarels.begin(), currentBarels.end(), pick) == currentBarels.end())
            currentBarels.push_back(pick);
    }
    return currentBarels;
}

}  // namespace Corvane
