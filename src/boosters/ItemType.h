// The kinds of items: three booster slots, the random booster offer, and coins.
#pragma once

#include "engine/data/FieldCodec.h"

namespace Corvane {

/// Item kinds; which booster sits in which slot is decided by the `type` authored on each booster record.
enum class ItemType { Booster1 = 0, Booster2 = 1, Booster3 = 2, BoosterRandom = 3, Coin = 4 };

}  // namespace Corvane

BB_ENUM(Corvane::ItemType, Booster1, Booster2, Booster3, BoosterRandom, Coin);
