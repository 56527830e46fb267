// The spin machine shown after boss levels: predetermined outcomes and the amounts paid per symbol count.
#pragma once

#include <vector>

#include "boosters/ItemType.h"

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
};

}  // namespace Corvane
