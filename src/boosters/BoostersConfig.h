// The booster catalogue, the coins paid per won level and the spin machine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boosters/Item.h"
#include "progression/SpinMachineConfig.h"

namespace Corvane {

/// Configuration asset (`GameConfig.boostersConfig`); without it no level coins and no multishot booster.
struct BoostersConfig {
    std::vector<std::shared_ptr<BoosterItem>> boosters;
    /// Coins for winning an ordinary level.
    int baseCoinGain = 0;
    /// Coins for winning a boss level.
    int m_BossCoinGain = 0;
    std::shared_ptr<SpinMachineConfig> spinMachineConfig;

    /// The first booster of class T, or null.
    template <class T>
    std::shared_ptr<T> GetBoosterConfig() const {
        for (const auto& b : boosters)
            if (auto typed = std::dynamic_pointer_cast<T>(b)) return typed;
        return nullptr;
    }
    /// m_NewUISprite of the first booster of slot `type` ("" when there is none).
    std::string GetBoosterSpriteByType(ItemType type) const;
};

}  // namespace Corvane
