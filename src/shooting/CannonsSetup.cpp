/*
 * Gathers the cannon placements below its object and registers with the level manager, once the
 * list is filled.
 */
#include "shooting/CannonsSetup.h"

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "game/LevelManager.h"
#include "shooting/CannonSetup.h"

BB_REFLECT(Corvane::CannonsSetup) {}

namespace Corvane {

void CannonsSetup::InjectFields(Engine::Injector& in) { in.Get(levelManager); }

void CannonsSetup::Inject() {
    _cannons.clear();
    GetGameObject().GetComponentsInChildren(_cannons, true);
    levelManager->InitCannonsSetup(this);
}

CannonSetup* CannonsSetup::PickCannon(int id) const {
    if (_cannons.empty()) return nullptr;
    const int n = static_cast<int>(_cannons.size());
    // The second modulo keeps negative ids in range: with 3 placements, -1 gives -1 + 3 = 2, and 4
    // gives 1.
    return _cannons[static_cast<size_t>(((id % n) + n) % n)];
}

}  // namespace Corvane
