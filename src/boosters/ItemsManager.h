// The booster inventory: three counts saved on the device, spent on shots, earned from rewards and the shop.
#pragma once

#include "boosters/ItemType.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Corvane {

class CurrencyManager;
struct RewardData;
namespace Common {
class PersistentStorage;
}

/// Single service of the game scenes. Every count change is written to the store at once and announced. Coins
/// pass through to CurrencyManager; the random booster offer is never held.
class ItemsManager : public Engine::Injectable {
public:
    /// Count of a booster the store has never seen: a new player owns one of each.
    static constexpr int kStartingCount = 1;

    /// A booster count changed: its slot and the new count.
    Engine::Event<ItemType, int> OnItemCountChanged;

    /// Owned count of slot 1.
    int boosters1Count() const { return _counts[0]; }
    /// Owned count of slot 2.
    int boosters2Count() const { return _counts[1]; }
    /// Owned count of slot 3.
    int boosters3Count() const { return _counts[2]; }
    /// Stores slot 1's count, writes its key and raises OnItemCountChanged.
    void SetBoosters1Count(int value) { SetCount(ItemType::Booster1, value); }
    /// Stores slot 2's count, writes its key and raises OnItemCountChanged.
    void SetBoosters2Count(int value) { SetCount(ItemType::Booster2, value); }
    /// Stores slot 3's count, writes its key and raises OnItemCountChanged.
    void SetBoosters3Count(int value) { SetCount(ItemType::Booster3, value); }

    /// Adds `amount` (may be negative) to a booster count, never going below zero; coins go to the balance;
    /// the random booster is ignored.
    void ChangeItemCount(ItemType type, int amount);
    /// Grants a chest or spin reward.
    void AddReward(const RewardData& reward);
    /// The owned count of a booster; 0 for the random booster and coins.
    int GetItemCount(ItemType type) const;
    /// At least one is owned (false for the other kinds).
    bool IsItemPossesed(ItemType type) const { return GetItemCount(type) > 0; }
    /// Spends one booster when one is owned; false (nothing spent) otherwise and for the other kinds.
    bool UseItem(ItemType type);

    void InjectFields(Engine::Injector& in) override;
    /// Reads the three counts (1 when missing) and writes them back through the setters.
    void Inject() override;

private:
    static bool IsBooster(ItemType type);
    void SetCount(ItemType type, int value);

    Common::PersistentStorage* _persistentStorage = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    int _counts[3] = {0, 0, 0};
};

}  // namespace Corvane
