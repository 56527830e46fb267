// The spin machine shown after boss levels: predetermined outcomes and the amounts paid per symbol count.
#pragma once

#include <vector>

#include "boosters/ItemType.h"
#include "progression/RewardData.h"

namespace Corvane {

/// One predetermined outcome (three symbols) with its weight.
struct RewardSetup {
    ItemType field1 = ItemType::Coin;
    ItemType field2 = ItemType::Coin;
    ItemType field3 = ItemType::Coin;
    int weight = 0;
};

/// Configuration asset referenced by BoostersConfig.
struct SpinMachineConfig {
    /// Predetermined outcomes; used when there is at least one.
    std::vector<RewardSetup> fakeResults;
    int reward1Booster = 0, reward2Booster = 0, reward3Booster = 0;
    int reward1Coin = 0, reward2Coin = 0, reward3Coin = 0;
    /// True when predetermined outcomes are authored.
    bool isFake() const { return !fakeResults.empty(); }

    /// Weighted draw of a predetermined outcome: its three symbols in order. Throws std::invalid_argument when
    /// the weights do not sum to a positive total. The list returned is reused by the next call.
    const std::vector<ItemType>& GetRandomSpinResult();
    /// The rewards of three symbols: one per symbol type present, in ascending type order, with the amount
    /// for its count. The list returned is reused by the next call.
    const std::vector<RewardData>& GetRewards(const std::vector<ItemType>& currentFields);
    /// The amount for `fieldsCount` equal symbols of `type` (0 for counts other than 1 to 3).
    RewardData GetReward(ItemType type, int fieldsCount) const;

private:
    std::vector<ItemType> _spinResultCache;
    std::vector<RewardData> _currentRewardsCache;
};

}  // namespace Corvane
