// Perks bought with coins (power, blast radius, bonus coins, idle coins) and the growth of brick strength.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

/// `format` with each "{i}" replaced by values[i] in its shortest form and each "{i:0.00}" by values[i]
/// with as many decimals as the pattern has zeros after its point; other text is kept as it is.
std::string FormatPerkText(std::string_view format, std::span<const float> values);

/// One level of a perk: what reaching it costs and the perk's value (percent) there.
struct PerkLevelData {
    /// Coins to reach this level from the one below (entry 0's cost is never charged).
    int purchaseCost = 0;
    /// The perk's value at this level, in percent.
    float perkValue = 0.0f;
};

/// A perk; one subclass per perk, whose class name gives its id.
struct PerkConfig {
    virtual ~PerkConfig() = default;
    std::string perkName;
    /// Value text format with placeholder {0}.
    std::string valueFormat;
    /// Description format with placeholder {0}.
    std::string description;
    int descriptionDecimalPlaces = 0;
    /// Level 1 is entry 0.
    std::vector<PerkLevelData> perkLevels;
    /// The class name without "PerkConfig": "Power", "Radius", "BonusCoins", "IdleCoins".
    virtual std::string GetId() const = 0;

    /// The value of `level` (1-based), clamped to the levels there are; 0 without levels.
    float GetValue(int level) const;
    /// `description` with {0} replaced by the value of `level`.
    std::string GetDescription(int level) const;
    /// `description` showing the value of `level` and, in red brackets, the gain of the next level, both with
    /// `descriptionDecimalPlaces` decimals; defined below the last level.
    std::string GetUpgradeDescription(int level) const;
    /// The placeholder "{id:0}", or "{id:0.00}" with as many zeros as `descriptionDecimalPlaces`.
    std::string GetPerkDecimalFormat(int id) const;
};
struct PowerPerkConfig : PerkConfig {
    std::string GetId() const override { return "Power"; }
};
struct RadiusPerkConfig : PerkConfig {
    std::string GetId() const override { return "Radius"; }
};
struct BonusCoinsPerkConfig : PerkConfig {
    std::string GetId() const override { return "BonusCoins"; }
};
struct IdleCoinsPerkConfig : PerkConfig {
    float minimumMinutesToClaim = 15.0f;
    std::string GetId() const override { return "IdleCoins"; }
};

/// Configuration asset (`GameConfig.incrementalConfig`); without it there are no perks.
struct IncrementalConfig {
    /// In display order.
    std::vector<std::shared_ptr<PerkConfig>> perks;
    /// Brick thresholds grow by this fraction per level.
    float bricksHealthIncreasePerLevel = 0.1f;
    /// Idle coins per hour before the idle-coins perk.
    float baseIdleCoins = 10.0f;
    /// Authored; no rule reads it.
    float baseCoinsGain = 200.0f;

    /// The first perk of class T, or null.
    template <class T>
    std::shared_ptr<T> GetPerkConfig() const {
        for (const auto& p : perks)
            if (auto typed = std::dynamic_pointer_cast<T>(p)) return typed;
        return nullptr;
    }
};

}  // namespace Corvane
