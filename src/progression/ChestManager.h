// The chests' bookkeeping: star-chest consumption and reward draws for both chest kinds.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "progression/ChestConfigs.h"
#include "progression/RewardData.h"

namespace Corvane {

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
    OmbrixABManager* _abManager = nullptr;
    SaveManager* _saveManager = nullptr;
    std::shared_ptr<StarsConfig> _starsConfig;
    std::shared_ptr<RVChestConfig> m_RvChestConfig;
    RewardData _currentReward;
};

}  // namespace Corvane
