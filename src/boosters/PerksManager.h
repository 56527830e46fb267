// Perk levels bought with coins, the value of each perk now, and the idle coins waiting to be claimed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/storage/PersistentStorage.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class ApplicationEventsManager;
class CurrencyManager;
class GameConfig;
class GameManager;
class OmbrixABManager;
struct IdleCoinsPerkConfig;
struct PerkConfig;

/// Single service of the game scenes; the whole feature exists only when the current configuration has an
/// incrementalConfig (otherwise every value is 0 and no idle coins are counted). Levels are read once at
/// start, written on every upgrade and never go down. Idle coins accrue on the tamper-resistant clock from the
/// last claim (or the first start); a check only computes and announces them, a claim pays them.
class PerksManager : public Engine::Injectable {
public:
    /// Store key of the start of the current idle-coins period.
    static constexpr const char* lastIdleCoinsStorageKey = "crv.common.lastIdleCoinsTime";
    /// Suffix of a perk's level key after its id ("PowerPerkLevel").
    static constexpr const char* LevelKeySuffix = "PerkLevel";

    /// Idle coins are ready to be claimed: the amount (raised again with a larger amount by later checks).
    Engine::Event<int> OnIdleCoinsReady;
    /// A perk went up one level.
    Engine::Event<const PerkConfig&> OnPerkUpgraded;

    /// The perks offered, in display order (empty without perks).
    const std::vector<std::shared_ptr<PerkConfig>>& perksConfigs() const { return _perksConfigs; }
    /// The idle-coins perk, or null.
    const std::shared_ptr<IdleCoinsPerkConfig>& idleCoinsPerkConfig() const { return _idleCoinsPerkConfig; }
    /// Idle coins offered for claiming (0 at start and after a claim).
    int coinsToClaim() const { return _coinsToClaim; }

    /// The perk's level, 1-based.
    int GetPerkLevel(const PerkConfig& perk) const;
    /// The perk's value (percent) at its level; 0 while perks are off.
    float GetPerkValue(const PerkConfig& perk) const;
    /// Below the last level.
    bool IsPerkUpgradable(const PerkConfig& perk) const;
    /// Coins to reach the next level; -1 at the last level.
    int GetPerkUpgradePrice(const PerkConfig& perk) const;
    /// Pays the next level when the balance covers it, stores the level and raises OnPerkUpgraded; false
    /// (and nothing charged) at the last level or with too few coins.
    bool UpgradePerk(const PerkConfig& perk);
    /// The perk's description at its level.
    std::string GetPerkDescription(const PerkConfig& perk) const;
    /// The perk's description with the gain of the next level.
    std::string GetPerkUpgradeDescription(const PerkConfig& perk) const;
    /// The value with the perk's decimals.
    std::string GetPerkDecimalValueString(const PerkConfig& perk) const;
    /// The value with the perk's decimals placed into its valueFormat.
    std::string GetPerkFormatedValueString(const PerkConfig& perk) const;

    /// Starts the idle period now unless one is stored.
    void InitIdleCoins();
    /// Computes the idle coins of the period so far and announces them once past the minimum wait. A clock
    /// that reads before the period's start offers nothing.
    void CheckForIdleCoinsReady();
    /// Pays coinsToClaim (twice with `isDoubled`) and restarts the idle period now.
    void ClaimIdleCoins(bool isDoubled);
    /// Back from the background in the menu: checks again.
    void OnPauseChanged(bool isPaused);

    void InjectFields(Engine::Injector& in) override;
    void Inject() override;

private:
    GameManager* gameManager = nullptr;
    OmbrixABManager* abManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    ApplicationEventsManager* applicationEvents = nullptr;
    Common::PersistentStorage* storageManager = nullptr;

    std::shared_ptr<GameConfig> _config;
    std::vector<std::shared_ptr<PerkConfig>> _perksConfigs;
    std::shared_ptr<IdleCoinsPerkConfig> _idleCoinsPerkConfig;
    std::map<const PerkConfig*, int> _perkLevels;
    Common::Date _lastIdleCoinsDateTime = Common::MinDate;
    bool _perksEnabled = false;
    int _coinsToClaim = 0;
    Engine::SubscriptionSet _subscriptions;
};

}  // namespace Corvane
