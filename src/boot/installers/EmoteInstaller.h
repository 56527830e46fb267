// Binds the knights' reactions: the event bus, the attitude of the level and one trigger per event.
#pragma once

#include <memory>
#include <vector>

#include "boot/installers/AssetInstaller.h"
#include "destruction/EmoteConfig.h"

namespace Corvane {

/// The event bus over `allEvents`, the attitude controller over `allAttitudes` and the eleven triggers,
/// each with its event; all single and eager, in a fixed order.
class EmoteInstaller : public AssetInstaller {
public:
    std::vector<std::shared_ptr<GameEventType>> allEvents;
    std::vector<std::shared_ptr<SoldierAttitude>> allAttitudes;
    std::shared_ptr<GameEventType> missedEvent;
    std::shared_ptr<GameEventType> startGameEvent;
    std::shared_ptr<GameEventType> knightDiedEvent;
    std::shared_ptr<GameEventType> anyKnightDiedEvent;
    std::shared_ptr<GameEventType> bigDamageEvent;
    std::shared_ptr<GameEventType> multipleMissEvent;
    std::shared_ptr<GameEventType> tntExplosionEvent;
    std::shared_ptr<GameEventType> perfectEvent;
    std::shared_ptr<GameEventType> levelFailedEvent;
    std::shared_ptr<GameEventType> levelCompletedEvent;
    std::shared_ptr<GameEventType> tauntEvent;

    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Corvane
