/*
 * Decides during an aim whether a booster is needed and works towards it with at most one tap per
 * call. Pick runs first through Wanted, then searches the scene afresh for a usable control, so no
 * button pointer outlives a call. InjectFields must run before Listen, which subscribes to picks
 * only if the boosters manager is already there. The decision flag ends the search until the aim
 * ends or a level starts.
 */
#include "devtools/BotBoosters.h"

#include "boosters/BoostersManager.h"
#include "boosters/ItemsManager.h"
#include "destruction/DestructibleObjectRoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameManager.h"
#include "game/LevelManager.h"
#include "ui/BoosterButtonsView.h"
#include "ui/PowerUpPanel.h"

namespace Corvane {

namespace {
/// Strongest first: the explosive cannonball breaks the most, the laser burns through a line, the volley
/// spreads ordinary blasts.
constexpr ItemType kBotBoosterPreference[] = {ItemType::Booster1, ItemType::Booster2, ItemType::Booster3};

bool BotCanTap(Engine::Button* button) {
    return button && button->IsInteractable() && button->GetGameObject().ActiveInHierarchy() &&
           Engine::CanvasGroup::AllowsRaycasts(button->GetGameObject());
}
}  // namespace

void BotBoosters::InjectFields(Engine::Injector& in) {
    in.Optional(_boostersManager);
    in.Optional(_itemsManager);
    in.Get(_levelManager);
}

void BotBoosters::Listen(GameManager& game) {
    _gameManager = &game;
    _subscriptions += game.OnLevelStarted.Subscribe([this](int) {
        _used = 0;
        _decided = false;
    });
    if (_boostersManager)
        _subscriptions += _boostersManager->OnBoosterPicked.Subscribe([this](const std::shared_ptr<BoosterItem>& picked) {
            if (picked) ++_used;
        });
}

// Relies on the null checks in Pick for both managers it dereferences.
bool BotBoosters::Wanted() const {
    const DestructibleObjectRoot* castle = _levelManager->targetObject;
    if (!castle || _gameManager->IsWon() || _boostersManager->IsBoosterActive()) return false;
    const int remaining = _gameManager->cannonballsRemainingCount();
    // Tested before the shot count, so a level that starts with one cannonball still qualifies.
    if (remaining <= 1) return true;
    const int shots = _gameManager->CannonballsShootCount();
    // No pace exists before the first shot, and the division below would be by zero.
    if (shots == 0) return false;
    const float health = castle->Health();
    const float perShot = (1.0f - health) / static_cast<float>(shots);
    // With health 0.7 after 2 shots the pace is 0.15: 4 cannonballs left give 0.6, so a booster is
    // wanted, while 5 give 0.75 and it is not.
    return perShot * static_cast<float>(remaining) < health;
}

Engine::Button* BotBoosters::FindRowButton(Engine::World& world, ItemType type) const {
    for (UI::UseBoosterButton* row : world.FindObjectsOfType<UI::UseBoosterButton>(false))
        if (row->booster && row->booster->type == type) return row->GetComponent<Engine::Button>();
    return nullptr;
}

Engine::Button* BotBoosters::FindPanelButton(Engine::World& world, ItemType type) const {
    for (UI::OwnedPowerUpButton* owned : world.FindObjectsOfType<UI::OwnedPowerUpButton>(false))
        if (owned->BoosterType() == type) return owned->GetComponent<Engine::Button>();
    return nullptr;
}

Engine::Button* BotBoosters::FindPanelOpener(Engine::World& world) const {
    UI::PowerPanelViewButton* opener = world.FindObjectOfType<UI::PowerPanelViewButton>(false);
    return opener && opener->IsShown() ? opener->GetComponent<Engine::Button>() : nullptr;
}

// Opening the panel and tapping inside it take separate calls, so those taps leave the decision
// open; a row tap closes it, even if the tap fails.
bool BotBoosters::Pick(Engine::World& world, const TapButton& tap) {
    if (_decided || !_gameManager || !_boostersManager || !_itemsManager) return false;
    if (!Wanted()) {
        _decided = true;
        return false;
    }
    bool owned = false;
    for (ItemType type : kBotBoosterPreference) {
        // An owned type without a tappable button falls through to the next weaker one.
        if (!_itemsManager->IsItemPossesed(type)) continue;
        owned = true;
        // The panel, once open, shows the owned buttons; the row shows them while aiming.
        if (Engine::Button* button = FindPanelButton(world, type); BotCanTap(button)) return tap(button);
        if (Engine::Button* button = FindRowButton(world, type); BotCanTap(button)) {
            _decided = true;
            return tap(button);
        }
    }
    // Only a booster it owns is worth opening the panel for: the panel is a menu that holds up the round.
    if (Engine::Button* opener = owned ? FindPanelOpener(world) : nullptr; BotCanTap(opener)) return tap(opener);
    // Nothing can be tapped, so later calls in this aim return at once and the shot goes ahead.
    _decided = true;
    return false;
}

}  // namespace Corvane
