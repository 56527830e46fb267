#include "boosters/ItemsManager.h"

#include <algorithm>
#include <limits>

#include "common/storage/PersistentStorage.h"
#include "engine/di/Injector.h"
#include "progression/CurrencyManager.h"
#include "progression/RewardData.h"
#include "progression/SaveKeys.h"

namespace Corvane {

namespace {
constexpr std::string_view kBoosterCountKeys[3] = {SaveKeys::Booster1Count, SaveKeys::Booster2Count,
                                                   SaveKeys::Booster3Count};
}  // namespace

void ItemsManager::InjectFields(Engine::Injector& in) {
    in.Get(_persistentStorage);
    in.Get(_currencyManager);
}

void ItemsManager::Inject() {
    // A count below zero can only come from a damaged or edited save: it reads as none owned.
    for (int slot = 0; slot < 3; ++slot)
        SetCount(static_cast<ItemType>(slot),
                 std::max(0, _persistentStorage->GetInt(kBoosterCountKeys[slot], kStartingCount)));
}

bool ItemsManager::IsBooster(ItemType type) {
    return type == ItemType::Booster1 || type == ItemType::Booster2 || type == ItemType::Booster3;
}

void ItemsManager::SetCount(ItemType type, int value) {
    const int slot = static_cast<int>(type);
    _counts[slot] = value;
    _persistentStorage->SetInt(kBoosterCountKeys[slot], value);
    OnItemCountChanged(type, value);
}

void ItemsManager::ChangeItemCount(ItemType type, int amount) {
    if (type == ItemType::Coin) {
        _currencyManager->ChangeCurrency(amount);
        return;
    }
    if (!IsBooster(type)) return;
    // Counts saturate instead of wrapping, and a larger take than the count leaves none rather than a debt.
    const long long sum = static_cast<long long>(GetItemCount(type)) + amount;
    SetCount(type, static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
}

void ItemsManager::AddReward(const RewardData& reward) { ChangeItemCount(reward.type, reward.amount); }

int ItemsManager::GetItemCount(ItemType type) const {
    return IsBooster(type) ? _counts[static_cast<int>(type)] : 0;
}

bool ItemsManager::UseItem(ItemType type) {
    if (!IsBooster(type) || GetItemCount(type) <= 0) return false;
    ChangeItemCount(type, -1);
    return true;
}

}  // namespace Corvane
