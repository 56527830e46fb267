// The bot's use of boosters: when it picks one, and how it reaches the booster controls by touch.
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace Engine {
class Button;
class Injector;
class World;
}  // namespace Engine

namespace Corvane {

class BoostersManager;
class GameManager;
class ItemsManager;
class LevelManager;
enum class ItemType;

/// A player spends a booster when the cannonballs left would not win otherwise: when, at the pace of the
/// level's shots so far, the remaining cannonballs would not bring the castle down (and always on the last
/// cannonball), the bot picks the strongest booster it owns (explosive cannonball, then
/// laser, then volley) through the booster row or the booster panel, whichever the layout shows. It counts
/// the boosters that became active in the level.
class BotBoosters {
public:
    /// Taps a control at its centre; false when it cannot be tapped now.
    using TapButton = std::function<bool(Engine::Button*)>;

    /// The services the policy needs (all optional: without boosters it never picks one).
    void InjectFields(Engine::Injector& in);
    /// Starts counting; every level start resets the count and the decision.
    void Listen(GameManager& game);
    /// Called while the bot aims, before it plans a shot. True when it tapped a booster control this frame
    /// (the caller waits for the next frame).
    bool Pick(Engine::World& world, const TapButton& tap);
    /// The aim ended (a shot was fired or the round changed): the next aim decides again.
    void AimEnded() { _decided = false; }
    /// Boosters that became active in the current level.
    int Used() const { return _used; }

private:
    bool Wanted() const;
    Engine::Button* FindRowButton(Engine::World& world, ItemType type) const;
    Engine::Button* FindPanelButton(Engine::World& world, ItemType type) const;
    Engine::Button* FindPanelOpener(Engine::World& world) const;

    GameManager* _gameManager = nullptr;
    BoostersManager* _boostersManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
    LevelManager* _levelManager = nullptr;
    Engine::SubscriptionSet _subscriptions;
    bool _decided = false;
    int _used = 0;
};

}  // namespace Corvane
