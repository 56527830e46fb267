// The booster applied to the next shot.
#pragma once

#include <memory>

#include "boosters/Item.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Engine {
struct Template;
}

namespace Corvane {

/// Single service: which booster the next shot uses, announced to the views and the cannon.
class BoostersManager : public Engine::Injectable {
public:
    /// A booster was picked (or null when it is dropped).
    Engine::Event<const std::shared_ptr<BoosterItem>&> OnBoosterPicked;

    /// The booster applied to the next shot, or null.
    const std::shared_ptr<BoosterItem>& activeBooster() const { return _activeBooster; }
    /// Sets it and raises OnBoosterPicked.
    void SetActiveBooster(std::shared_ptr<BoosterItem> booster) {
        _activeBooster = std::move(booster);
        OnBoosterPicked(_activeBooster);
    }
    /// True while a booster is set.
    bool IsBoosterActive() const { return _activeBooster != nullptr; }
    /// The cannonball an active laser or explosion booster fires instead of the ordinary one, or null.
    std::shared_ptr<Engine::Template> GetBoosterCannonBall() const {
        if (auto laser = std::dynamic_pointer_cast<LaserBoosterItem>(_activeBooster)) return laser->laserCannonBall;
        if (auto explosion = std::dynamic_pointer_cast<ExplosionBoosterItem>(_activeBooster))
            return explosion->cannonballTemplate;
        return nullptr;
    }

private:
    std::shared_ptr<BoosterItem> _activeBooster;
};

}  // namespace Corvane
