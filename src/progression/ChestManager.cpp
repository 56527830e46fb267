/*
 * Decides when chests may be opened and what they hold, and keeps the chest that stands on a
 * castle. Inject copies the star and menu configurations, then follows the level manager's events
 * to place and remove the level chest. ConsumeChest and DrawRandomReward are separate steps: the
 * first only spends stars, the second only draws, and the caller does the granting. The saved mark
 * per level links placing a level chest with paying it.
 */
#include "progression/ChestManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "game/LevelManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/CurrencyManager.h"
#include "progression/LevelChest.h"
#include "progression/SaveManager.h"

namespace Corvane {

void ChestManager::InjectFields(Engine::Injector& in) {
    in.Get(_abManager);
    in.Get(_saveManager);
    in.Optional(_levelManager);
    in.Optional(_currencyManager);
    in.Optional(_container);
}

void ChestManager::Inject() {
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config) return;
    _starsConfig = config->starsConfig;
    m_RvChestConfig = config->m_RvChestConfig;
    // The star and menu configurations are set before this return, so those chests work without
    // level chests.
    if (!config->chestConfig || !_levelManager || !_container) return;
    _levelSubscriptions += _levelManager->OnLevelLoaded.Subscribe([this](int level) { PlaceLevelChest(level); });
    _levelSubscriptions += _levelManager->OnLevelUnloading.Subscribe([this] { RemoveLevelChest(); });
    if (_levelManager->currentBuilding()) PlaceLevelChest(_levelManager->loadedLevel);  // loaded before us
}

void ChestManager::PlaceLevelChest(int level) {
    // Removal comes before the tests, so the previous chest goes even when this level places none.
    RemoveLevelChest();
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    if (!config || !config->chestConfig || !config->chestConfig->PlacesChest(level)) return;
    if (_saveManager->GetLevelChest(level)) return;  // taken: the castle stands bare
    Engine::GameObject* castle = _levelManager->currentBuilding();
    if (!castle) return;
    // The castle's pieces join physics as they wake: the chest finds its spot on them when it starts.
    Engine::InstantiateParams params;
    params.position = castle->GetTransform().GetPosition();
    // Created through the container so that the chest's components get their services injected.
    _levelChest = _container->Instantiate(_levelManager->GetWorld(), *config->chestConfig->chestTemplate, params);
    if (ChestSpawner* chest = LevelChest()) chest->StandOn(*castle);
}

void ChestManager::RemoveLevelChest() {
    if (Engine::GameObject* chest = _levelChest.Get()) chest->GetWorld().Destroy(*chest);
    _levelChest.Reset();
}

ChestSpawner* ChestManager::LevelChest() const {
    Engine::GameObject* chest = _levelChest.Get();
    return chest ? chest->GetComponent<ChestSpawner>() : nullptr;
}

void ChestManager::GrantLevelChest() {
    const int level = _levelManager ? _levelManager->loadedLevel : 0;
    // The saved mark makes the payout happen once per level, however often this is called.
    if (_saveManager->GetLevelChest(level)) return;
    const std::shared_ptr<GameConfig>& config = _abManager->GetCurrentConfig();
    const RewardData reward{ItemType::Coin, config && config->chestConfig ? config->chestConfig->coinsForChest : 0};
    if (_currencyManager && reward.amount > 0) _currencyManager->ChangeCurrency(reward.amount);
    // Marked before the event is raised, so listeners already see the chest as taken. A chest
    // worth 0 coins, or one without a currency manager, is marked and announced all the same.
    _saveManager->SetLevelChest(level);
    OnLevelChestGranted(reward);
    ChestAquired();
}

bool ChestManager::ConsumeChest() {
    // A table asking for no stars would open a chest on every check: it gives none.
    if (!_starsConfig || _starsConfig->starsForChest <= 0) return false;
    const int stored = _saveManager->StarsCollected();
    if (stored < _starsConfig->starsForChest) return false;
    // Spends one chest's worth and keeps the rest: with 3 stars per chest, 7 stored become 4, then
    // 1, and a third call returns false.
    _saveManager->SetStarsCollected(stored - _starsConfig->starsForChest);
    return true;
}

// The throws guard direct callers; ChestAwardWindow::Open tests the configuration before it draws.
RewardData ChestManager::DrawRandomReward(ECHESTTYPE type) {
    if (type == ECHESTTYPE::STARS) {
        if (!_starsConfig) throw std::logic_error("no star chest is configured");
        _currentReward = _starsConfig->GetRandomReward();
    } else {
        if (!m_RvChestConfig) throw std::logic_error("no menu chest is configured");
        _currentReward = m_RvChestConfig->GetRandomReward();
    }
    OnRewardDrawn(type, _currentReward);
    return _currentReward;
}

}  // namespace Corvane
