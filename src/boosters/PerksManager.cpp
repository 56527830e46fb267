/*
 * Keeps a level for each perk of the current configuration, sells upgrades for coins and works out
 * what the player earned while idle. Inject must run first: it loads the configuration, then the
 * levels, then the idle period, and later steps read what earlier ones set. An upgrade writes the
 * level to the map and the store together, while values and texts are derived from the map on
 * request. Idle coins take two steps: a check turns elapsed time into an offer and announces it,
 * and a claim pays that offer and restarts the period.
 */
#include "boosters/PerksManager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "boosters/IncrementalConfig.h"
#include "boot/ApplicationEventsManager.h"
#include "common/time/UnbiasedTime.h"
#include "engine/di/Injector.h"
#include "game/GameManager.h"
#include "game/OmbrixABManager.h"
#include "game/config/GameConfig.h"
#include "progression/CurrencyManager.h"

namespace Corvane {

void PerksManager::InjectFields(Engine::Injector& in) {
    in.Get(gameManager);
    in.Get(abManager);
    in.Get(currencyManager);
    in.Get(applicationEvents);
    in.Get(storageManager);
}

void PerksManager::Inject() {
    _config = abManager->GetCurrentConfig();
    _perksEnabled = _config && _config->incrementalConfig;
    // Leaving here also skips the pause subscription, so without perks a return to the menu
    // triggers no idle check.
    if (!_perksEnabled) return;
    _perksConfigs = _config->incrementalConfig->perks;
    _idleCoinsPerkConfig = _config->incrementalConfig->GetPerkConfig<IdleCoinsPerkConfig>();
    for (const auto& perk : _perksConfigs) {
        // A stored level outside the perk's table (an edited save) is read as the nearest level it has.
        const int stored = storageManager->GetInt(perk->GetId() + LevelKeySuffix, 1);
        // The inner max keeps the upper bound at 1 for an empty table, because clamp needs low <=
        // high. With five levels, a stored 9 becomes 5 and a stored 0 becomes 1.
        _perkLevels[perk.get()] = std::clamp(stored, 1, std::max(1, static_cast<int>(perk->perkLevels.size())));
    }
    _subscriptions += applicationEvents->onApplicationPause.Subscribe([this](bool paused) { OnPauseChanged(paused); });
    InitIdleCoins();
    // Needs the levels loaded above, since the coin rate includes the idle perk's value.
    CheckForIdleCoinsReady();
}

int PerksManager::GetPerkLevel(const PerkConfig& perk) const {
    const auto it = _perkLevels.find(&perk);
    return it == _perkLevels.end() ? 1 : it->second;
}

float PerksManager::GetPerkValue(const PerkConfig& perk) const {
    return _perksEnabled ? perk.GetValue(GetPerkLevel(perk)) : 0.0f;
}

bool PerksManager::IsPerkUpgradable(const PerkConfig& perk) const {
    return GetPerkLevel(perk) < static_cast<int>(perk.perkLevels.size());
}

int PerksManager::GetPerkUpgradePrice(const PerkConfig& perk) const {
    if (!IsPerkUpgradable(perk)) return -1;
    // Levels count from 1 and the table from 0, so the current level is the index of the next one:
    // at level 2 this reads perkLevels[2], the third entry.
    return perk.perkLevels[static_cast<size_t>(GetPerkLevel(perk))].purchaseCost;
}

bool PerksManager::UpgradePerk(const PerkConfig& perk) {
    if (!IsPerkUpgradable(perk)) return false;
    if (!currencyManager->Purchase(GetPerkUpgradePrice(perk))) return false;
    const int level = GetPerkLevel(perk) + 1;
    _perkLevels[&perk] = level;
    storageManager->SetInt(perk.GetId() + LevelKeySuffix, level);
    OnPerkUpgraded(perk);
    return true;
}

std::string PerksManager::GetPerkDescription(const PerkConfig& perk) const {
    return perk.GetDescription(GetPerkLevel(perk));
}

std::string PerksManager::GetPerkUpgradeDescription(const PerkConfig& perk) const {
    return perk.GetUpgradeDescription(GetPerkLevel(perk));
}

std::string PerksManager::GetPerkDecimalValueString(const PerkConfig& perk) const {
    const float value = GetPerkValue(perk);
    return FormatPerkText(perk.GetPerkDecimalFormat(0), std::span<const float>(&value, 1));
}

std::string PerksManager::GetPerkFormatedValueString(const PerkConfig& perk) const {
    std::string text = perk.valueFormat;
    const std::string value = GetPerkDecimalValueString(perk);
    // The search resumes after the inserted text, so the replacement itself is not scanned again.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

// ---------------------------------------------------------------- idle coins

void PerksManager::InitIdleCoins() {
    _lastIdleCoinsDateTime = storageManager->GetDate(lastIdleCoinsStorageKey);
    if (_lastIdleCoinsDateTime != Common::MinDate) return;
    _lastIdleCoinsDateTime = UnbiasedTime::Instance().Now();
    storageManager->SetDate(lastIdleCoinsStorageKey, _lastIdleCoinsDateTime);
}

void PerksManager::CheckForIdleCoinsReady() {
    if (!_idleCoinsPerkConfig) return;
    const double elapsed = std::chrono::duration<double>(UnbiasedTime::Instance().Now() - _lastIdleCoinsDateTime).count();
    // A clock that reads before the period's start is no idle time at all, whatever the authored minimum.
    if (elapsed <= 0.0 || elapsed / 60.0 < _idleCoinsPerkConfig->minimumMinutesToClaim) return;
    // The rate is coins per hour: a base of 100 with a perk value of 50 gives 150, so 7200 seconds
    // yield 300 coins.
    const float rate = _config->incrementalConfig->baseIdleCoins * (1.0f + GetPerkValue(*_idleCoinsPerkConfig) * 0.01f);
    const double coins = elapsed * rate / 3600.0;
    // Capped before the cast, because converting a double beyond the int range is undefined.
    _coinsToClaim = coins >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(coins);
    if (_coinsToClaim > 0) OnIdleCoinsReady(_coinsToClaim);
}

void PerksManager::ClaimIdleCoins(bool isDoubled) {
    // Doubled in 64 bits: 1,500,000,000 becomes 3,000,000,000, which the next line caps at
    // 2,147,483,647.
    const int64_t paid = int64_t{_coinsToClaim} * (isDoubled ? 2 : 1);
    currencyManager->ChangeCurrency(static_cast<int>(std::min<int64_t>(paid, std::numeric_limits<int>::max())));
    _coinsToClaim = 0;
    _lastIdleCoinsDateTime = UnbiasedTime::Instance().Now();
    storageManager->SetDate(lastIdleCoinsStorageKey, _lastIdleCoinsDateTime);
}

void PerksManager::OnPauseChanged(bool isPaused) {
    if (isPaused || gameManager->gameState != GameState::Menu) return;
    // The application events may reach this service before the clock's own start step: measure first.
    UnbiasedTime::Instance().UpdateTimeOffset();
    CheckForIdleCoinsReady();
}

}  // namespace Corvane
