// The explosive barrels of one castle and the choice of those shown in a level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class ExplosiveBarrel;
class LevelManager;

/// Draws `count` distinct barrels of `from` uniformly at random into `chosen` (all of them when there are
/// not more), from the engine's seeded generator.
void ChooseBarrels(const std::vector<ExplosiveBarrel*>& from, int count, std::vector<ExplosiveBarrel*>& chosen);

/// On a castle: collects every barrel below it (hidden ones too) and registers with the level manager,
/// which asks it for the level's barrels when the level starts.
class BarrelsSetup : public Engine::Component, public Engine::Injectable {
public:
    /// Every barrel of the castle.
    std::vector<ExplosiveBarrel*> allBarrels;

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;
    void OnDestroy() override;

    /// Chooses up to `count` barrels among those the cannon can see; they become currentBarrels().
    const std::vector<ExplosiveBarrel*>& InitBarrels(int count);
    /// The barrels chosen for the current level.
    const std::vector<ExplosiveBarrel*>& currentBarrels() const { return _currentBarrels; }

private:
    LevelManager* levelManager = nullptr;
    std::vector<ExplosiveBarrel*> _currentBarrels;
    std::vector<ExplosiveBarrel*> _availableBarrelsCache;
};

}  // namespace Corvane
