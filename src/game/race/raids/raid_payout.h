/*
 * Declares the one payout that sweeps and quick wins share.
 */
#pragma once

#include <string>

#include "game/race/raids/raid_rules.h"
#include "game/run/raids/raid_run.h"

namespace qs {

void PayRaidRewards(const RaidRewards& rewards, const std::string& source, EnergyPayout energy);

}  // namespace qs
