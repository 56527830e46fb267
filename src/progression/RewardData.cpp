/*
 * Registers the reward records for reflection and derives their display texts, all of which start
 * from the enum's reflected names.
 */
#include "progression/RewardData.h"

#include "engine/data/Reflection.h"

using namespace Corvane;

BB_REFLECT(RewardData) { t.Field("itemType", &RewardData::type).Field("amount", &RewardData::amount); }
BB_REFLECT(ChestReward) { t.Field("reward", &ChestReward::reward).Field("weight", &ChestReward::weight); }

std::string Corvane::ItemTypeName(ItemType type) {
    for (const auto& [value, name] : Engine::EnumTraits<ItemType>::Values())
        if (value == type) return name;
    // A value without a reflected name gives an empty string, which the sprite name and label then
    // build on.
    return {};
}

std::string Corvane::RewardSpriteName(ItemType type) {
    return type == ItemType::Coin ? ItemTypeName(type) : ItemTypeName(type) + "New";
}

std::string Corvane::RewardLabel(const RewardData& reward) { return ItemTypeName(reward.type) + " " + std::to_string(reward.amount); }
