// A reward: an item type and an amount, alone or with a weight for weighted draws.
#pragma once

#include <string>

#include "boosters/ItemType.h"

namespace Corvane {

/// Coins or a count of one booster.
struct RewardData {
    /// "itemType" in files ("type" there names the record class).
    ItemType type = ItemType::Coin;
    int amount = 0;
};

/// A reward with its weight in a weighted draw.
struct ChestReward {
    RewardData reward;
    int weight = 0;
};

/// The name of an item type as written in files and sprite names ("Booster2", "Coin").
std::string ItemTypeName(ItemType type);
/// The interface sprite of an item type: "Coin" for coins, "{type}New" for boosters (the atlas's pictures).
std::string RewardSpriteName(ItemType type);
/// "Type amount" ("Coin 150"), as reports list rewards.
std::string RewardLabel(const RewardData& reward);

}  // namespace Corvane
