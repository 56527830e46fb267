// The level map's relay: the interface listens here instead of on the map object itself.
#pragma once

#include "engine/core/Event.h"

namespace Corvane {

class LevelMapBehaviour;

/// Service bound by LevelMapInstaller; the map view attaches itself when it is built.
class LevelMapController {
public:
    /// The map was unlocked (level 5 won).
    Engine::Event<> MapUnlocked;
    /// A biome was completed (its last level won).
    Engine::Event<> BiomeUnlocked;
    /// The map window began to open.
    Engine::Event<> Opening;
    /// The camera reached the current castle; the map can be dragged.
    Engine::Event<> Opened;
    /// The map window closed.
    Engine::Event<> Closed;

    /// Stores the view and re-raises each of its five events as its own.
    void AttachView(LevelMapBehaviour& view);
    /// The attached view (nullptr before the map is built).
    LevelMapBehaviour* view = nullptr;

private:
    Engine::SubscriptionSet _relays;
};

}  // namespace Corvane
