/*
 * Holds the one active booster and raises OnBoosterPicked whenever it is set or dropped. A pick
 * first spends the item through ItemsManager, and the events subscribed to in Inject() later clear
 * the booster. InjectFields() has to run before Inject(), which uses `_gameManager`.
 */
#include "boosters/BoostersManager.h"

#include "boosters/ItemsManager.h"
#include "engine/di/Injector.h"
#include "game/GameManager.h"

namespace Corvane {

void BoostersManager::InjectFields(Engine::Injector& in) { in.Get(_gameManager); }

void BoostersManager::Inject() {
    _subscriptions += _gameManager->OnGameStateChanged.Subscribe([this](GameState, GameState) { DropBooster(); });
    // Only the step into Aiming drops the booster; an event from Aiming to Aiming keeps one picked
    // while aiming.
    _subscriptions += _gameManager->OnRoundStateChanged.Subscribe([this](RoundState previous, RoundState next) {
        if (previous != RoundState::Aiming && next == RoundState::Aiming) DropBooster();
    });
}

void BoostersManager::SetActiveBooster(std::shared_ptr<BoosterItem> booster) {
    _activeBooster = std::move(booster);
    OnBoosterPicked(_activeBooster);
}

void BoostersManager::DropBooster() {
    _activeBooster = nullptr;
    OnBoosterPicked(_activeBooster);
}

bool BoostersManager::PickBooster(const std::shared_ptr<BoosterItem>& booster, ItemsManager& items) {
    // UseItem is tested last because it spends: a null booster or one already active returns
    // before anything is used up.
    if (!booster || IsBoosterActive() || !items.UseItem(booster->type)) return false;
    SetActiveBooster(booster);
    return true;
}

std::shared_ptr<Engine::Template> BoostersManager::GetBoosterCannonBall() const {
    if (auto laser = std::dynamic_pointer_cast<LaserBoosterItem>(_activeBooster)) return laser->laserCannonBall;
    if (auto explosion = std::dynamic_pointer_cast<ExplosionBoosterItem>(_activeBooster))
        return explosion->cannonballTemplate;
    return nullptr;
}

}  // namespace Corvane
