/*
 * Turns authored numbers into the spin machine's outcomes and payouts. A weighted draw picks three
 * symbols, and GetRewards counts the equal symbols of a pull and asks GetReward for each amount.
 * Symbols and rewards sit in separate caches, so a drawn list can be passed straight to
 * GetRewards.
 */
#include "progression/SpinMachineConfig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(RewardSetup) {
    t.Field("field1", &RewardSetup::field1).Field("field2", &RewardSetup::field2);
    t.Field("field3", &RewardSetup::field3).Field("weight", &RewardSetup::weight);
}
BB_REFLECT(SpinMachineConfig) {
    using S = SpinMachineConfig;
    t.Field("fakeResults", &S::fakeResults);
    t.Field("reward1Booster", &S::reward1Booster).Field("reward2Booster", &S::reward2Booster);
    t.Field("reward3Booster", &S::reward3Booster).Field("reward1Coin", &S::reward1Coin);
    t.Field("reward2Coin", &S::reward2Coin).Field("reward3Coin", &S::reward3Coin);
}

const std::vector<ItemType>& SpinMachineConfig::GetRandomSpinResult() {
    int total = 0;
    for (const RewardSetup& setup : fakeResults) total += setup.weight;
    const int r = Engine::Random::Range(0, total);
    int running = 0;
    for (const RewardSetup& setup : fakeResults) {
        running += setup.weight;
        // The strict comparison gives an outcome as many values of r as its weight. With weights
        // 2, 3 and 5, r = 4 fails 4 < 2 and passes 4 < 5, so the second is taken; a weight of 0 is
        // passed over.
        if (r < running) {
            _spinResultCache = {setup.field1, setup.field2, setup.field3};
            return _spinResultCache;
        }
    }
    throw std::invalid_argument("spin machine outcomes need a positive total weight");
}

RewardData SpinMachineConfig::GetReward(ItemType type, int fieldsCount) const {
    const bool coin = type == ItemType::Coin;
    int amount = 0;
    switch (fieldsCount) {
        case 1: amount = coin ? reward1Coin : reward1Booster; break;
        case 2: amount = coin ? reward2Coin : reward2Booster; break;
        case 3: amount = coin ? reward3Coin : reward3Booster; break;
        default: break;
    }
    return RewardData{type, amount};
}

const std::vector<RewardData>& SpinMachineConfig::GetRewards(const std::vector<ItemType>& currentFields) {
    _currentRewardsCache.clear();
    // Walking the enum merges equal symbols: Coin, Booster1, Coin yields reward1Booster, then
    // reward2Coin.
    for (int value = static_cast<int>(ItemType::Booster1); value <= static_cast<int>(ItemType::Coin); ++value) {
        const auto type = static_cast<ItemType>(value);
        int count = 0;
        for (ItemType field : currentFields) count += field == type ? 1 : 0;
        // Capped because GetReward pays 0 above 3.
        if (count > 0) _currentRewardsCache.push_back(GetReward(type, std::min(count, 3)));
    }
    return _currentRewardsCache;
}
