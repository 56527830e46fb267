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

class GameManager;
class ItemsManager;

/// Single service: which booster the next shot uses, announced to the views and the cannon. A booster lasts
/// for exactly the shot or volley fired with it: it is dropped on every game state change and whenever the
/// round comes back to aiming, used or not.
class BoostersManager : public Engine::Injectable {
public:
    /// A booster was picked (or null when it is dropped).
    Engine::Event<const std::shared_ptr<BoosterItem>&> OnBoosterPicked;

    /// The booster applied to the next shot, or null.
    const std::shared_ptr<BoosterItem>& activeBooster() const { return _activeBooster; }
    /// Sets it and raises OnBoosterPicked.
    void SetActiveBooster(std::shared_ptr<BoosterItem> booster);
    /// The in-game button's pick: when none is active and one of `booster` is owned, spends it and makes it
    /// active. False (nothing spent) otherwise.
    bool PickBooster(const std::shared_ptr<BoosterItem>& booster, ItemsManager& items);
    /// True while a booster is set.
    bool IsBoosterActive() const { return _activeBooster != nullptr; }
    /// The cannonball an active laser or explosion booster fires instead of the ordinary one, or null.
    std::shared_ptr<Engine::Template> GetBoosterCannonBall() const;

    void InjectFields(Engine::Injector& in) override;
    /// Follows the game and round states to drop the booster.
    void Inject() override;

private:
    void DropBooster();

    GameManager* _gameManager = nullptr;
    std::shared_ptr<BoosterItem> _activeBooster;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
