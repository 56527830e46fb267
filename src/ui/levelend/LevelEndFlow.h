// Steps both completion views share: the spin machine after a boss level, before the view opens.
#pragma once

#include <functional>

namespace Engine {
class World;
}

namespace Corvane {
class LevelManager;
class OmbrixABManager;
class SpinMachineWindow;
}  // namespace Corvane

namespace Corvane::UI {

/// Runs `then` once the spin machine closed when the configuration has one and `level` is a boss level
/// (`window`, or the scene's machine when null); otherwise runs it at once.
void OpenAfterSpinMachine(OmbrixABManager* abManager, LevelManager* levelManager, SpinMachineWindow* window,
                          Engine::World& world, int level, std::function<void()> then);

}  // namespace Corvane::UI
