#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/config/config_records.h"

namespace qs {

/// Whole amounts of currencies, in the order of their rows.
using PatrolRewards = std::vector<std::pair<CurrencyType, int>>;

/// What raises the hourly rates.
struct PatrolBonuses {
    int erasSinceUnlock = 0;
    int skarvensCardPercent = 0;
    /// With the Prestige card; for prestige tokens it replaces the other card's.
    std::optional<int> prestigeCardPercent;
};

/// What the eras add to a row's hourly rate.
float EraIncomeBonus(const CurrencyData& row, int erasSinceUnlock);

TimeSpan MaxIncomeDuration(const CurrencyData& row);

/// What a row has earned after so long, up to its cap.
double PatrolIncome(const CurrencyData& row, TimeSpan elapsed, const PatrolBonuses& bonuses);

/// Scrolls are found only once there are heroes to spend them on.
bool IsPaidInEra(CurrencyType currency, int eraIndex);

/// So many hours at the plain rates, without any bonus.
PatrolRewards FastPatrolRewards(const std::vector<CurrencyData>& rows, int hours, int eraIndex);

}  // namespace qs
