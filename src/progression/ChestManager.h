// The chests' bookkeeping: star-chest consumption and reward draws for both chest kinds.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "progression/ChestConfigs.h"
#include "progression/RewardData.h"

namespace Engine {
class Container;
class GameObject;
}  // namespace Engine

namespace Corvane {

class ChestSpawner;
class CurrencyManager;
class LevelManager;
class OmbrixABManager;
class SaveManager;

/// Which chest a window opens.
enum class ECHESTTYPE { RV = 0, STARS = 1 };

/// Single service of the game scenes.
class ChestManager : public Engine::Injectable {
public:
    /// Raised when a level chest is acquired (no arguments).
    Engine::Event<> ChestAquired;
    /// Raised by every draw with the reward drawn and the chest it came from.
    Engine::Event<ECHESTTYPE, RewardData> OnRewardDrawn;
    /// Raised when a level chest pays its reward (before ChestAquired).
    Engine::Event<RewardData> OnLevelChestGranted;

    /// Pays the loaded level's chest: `coinsForChest` coins, the level's chest is stored as taken, then
    /// OnLevelChestGranted and ChestAquired are raised. Nothing when the level's chest is already taken.
    void GrantLevelChest();
    /// The chest standing on the loaded castle, or null.
    ChestSpawner* LevelChest() const;

    /// Spends `starsForChest` saved stars when that many are stored and says whether it did; too few change
    /// nothing (and so does a configuration without a star chest or with `starsForChest` below 1).
    bool ConsumeChest();
    /// Draws a reward from the chest's table and keeps it as the current reward.
    RewardData DrawRandomReward(ECHESTTYPE type);
    /// The last drawn reward.
    const RewardData& CurrentReward() const { return _currentReward; }
    /// The star chest of the configuration, or null.
    const std::shared_ptr<StarsConfig>& starsConfig() const { return _starsConfig; }
    /// The menu chest of the configuration, or null.
    const std::shared_ptr<RVChestConfig>& rvChestConfig() const { return m_RvChestConfig; }

    void InjectFields(Engine::Injector& in) override;
    /// Caches both chest configurations of the current game configuration.
    void Inject() override;

private:
    void PlaceLevelChest(int level);
    void RemoveLevelChest();

    OmbrixABManager* _abManager = nullptr;
    SaveManager* _saveManager = nullptr;
    LevelManager* _levelManager = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    Engine::Container* _container = nullptr;
    Engine::Ref<Engine::GameObject> _levelChest;
    Engine::SubscriptionSet _levelSubscriptions;
    std::shared_ptr<StarsConfig> _starsConfig;
    std::shared_ptr<RVChestConfig> m_RvChestConfig;
    RewardData _currentReward;
};

}  // namespace Corvane
