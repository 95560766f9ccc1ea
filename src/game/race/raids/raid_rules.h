#pragma once

#include "engine/base/ordered_map.h"
#include "game/core/config/raid_data.h"
#include "game/core/currency/currency_type.h"

namespace qs {

/// In the order in which they are shown.
using RaidRewards = OrderedMap<CurrencyType, int>;

/// What a raid pays at a difficulty. Only a first win earns a badge, and only the tower knows `towerMultiplier`.
RaidRewards RewardsOfRaid(RaidType raidType, int difficulty, bool isFirstWin, int towerMultiplier);

/// All raids climb one curve, each starting further up than the one before.
int RecommendedBattlePower(RaidType raidType, int difficulty);

}  // namespace qs
