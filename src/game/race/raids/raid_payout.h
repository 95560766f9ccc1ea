#pragma once

#include <string>

#include "game/race/raids/raid_rules.h"

namespace qs {

/// What an `Energy` reward turns into. Only points can be played with; the currency of that name is merely counted.
enum class EnergyPayout { Points, PointsAndCurrency, OnePointAndCurrency };

void PayRaidRewards(const RaidRewards& rewards, const std::string& source, EnergyPayout energy);

}  // namespace qs
