/*
 * Holds back the next step of a level's end until a boss level's spin machine is done; callers
 * hand that step in as a continuation.
 */
#include "ui/levelend/LevelEndFlow.h"

#include "boosters/BoostersConfig.h"
#include "engine/core/World.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/SpinMachineWindow.h"

namespace Corvane::UI {

void OpenAfterSpinMachine(OmbrixABManager* abManager, LevelManager* levelManager, SpinMachineWindow* window,
                          Engine::World& world, int level, std::function<void()> then) {
    const std::shared_ptr<GameConfig>& config = abManager->GetCurrentConfig();
    // Each pointer is tested before the next one is read, and a boss level alone is not enough.
    const bool spins = config && config->boostersConfig && config->boostersConfig->spinMachineConfig &&
                       levelManager->IsBossLevel(level);
    if (spins && !window) window = world.FindObjectOfType<SpinMachineWindow>(true);
    // A configured machine that the scene lacks does not stall the flow: the continuation still
    // runs.
    if (!spins || !window) {
        then();
        return;
    }
    window->Open(std::move(then));
}

}  // namespace Corvane::UI
