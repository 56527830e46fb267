/*
 * Picks a level's explosive barrels from those below a castle. Inject gathers them and registers
 * this object with the level manager, if present; InitBarrels filters them by IsAvailable and lets
 * ChooseBarrels draw. The result is returned by reference, so the next InitBarrels call changes
 * it.
 */
#include "destruction/BarrelsSetup.h"

#include <algorithm>

#include "destruction/ExplosiveBarrel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Reflection.h"
#include "game/LevelManager.h"

BB_REFLECT(Corvane::BarrelsSetup) {}

namespace Corvane {

void ChooseBarrels(const std::vector<ExplosiveBarrel*>& from, int count, std::vector<ExplosiveBarrel*>& chosen) {
    const int available = static_cast<int>(from.size());
    if (count >= available) {
        chosen = from;
        return;
    }
    chosen.clear();
    while (static_cast<int>(chosen.size()) < count) {
        // A repeated pick is drawn again, so the entries of `from` must be distinct for the loop
        // to end.
        ExplosiveBarrel* pick = from[static_cast<size_t>(Engine::Random::Range(0, available))];
        if (std::find(chosen.begin(), chosen.end(), pick) == chosen.end()) chosen.push_back(pick);
    }
}

void BarrelsSetup::InjectFields(Engine::Injector& in) { in.Optional(levelManager); }

void BarrelsSetup::Inject() {
    allBarrels.clear();
    GetGameObject().GetComponentsInChildren(allBarrels, true);
    if (levelManager) levelManager->SetBarrelsSetup(this);
}

void BarrelsSetup::OnDestroy() {
    // Another castle may have registered since; its entry must survive this one's destruction.
    if (levelManager && levelManager->GetBarrelsSetup() == this) levelManager->SetBarrelsSetup(nullptr);
}

const std::vector<ExplosiveBarrel*>& BarrelsSetup::InitBarrels(int count) {
    _availableBarrelsCache.clear();
    for (ExplosiveBarrel* barrel : allBarrels)
        if (barrel->IsAvailable()) _availableBarrelsCache.push_back(barrel);
    ChooseBarrels(_availableBarrelsCache, count, _currentBarrels);
    return _currentBarrels;
}

}  // namespace Corvane
