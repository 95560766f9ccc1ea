/*
 * Pure calculations behind patrol income: timed patrols scale with elapsed time, eras and cards up
 * to a row's cap, while fast patrols use a given number of hours at the plain rate.
 */
#include "game/progression/patrol/patrol_rules.h"

#include "engine/base/math.h"

namespace qs {

float EraIncomeBonus(const CurrencyData& row, int erasSinceUnlock) {
    return row.chapterBaseIncome * static_cast<float>(erasSinceUnlock);
}

TimeSpan MaxIncomeDuration(const CurrencyData& row) {
    const std::vector<int>& parts = row.maxIncomeDuration;
    // The row holds hours, minutes and seconds in that order, so {8, 30, 0} caps at 8.5 hours;
    // at() throws on fewer than three entries.
    return TimeSpan::FromHours(parts.at(0)) + TimeSpan::FromMinutes(parts.at(1)) + TimeSpan::FromSeconds(parts.at(2));
}

double PatrolIncome(const CurrencyData& row, TimeSpan elapsed, const PatrolBonuses& bonuses) {
    const int percent = row.currencyType == CurrencyType::PrestigeToken
                            ? bonuses.prestigeCardPercent.value_or(bonuses.skarvensCardPercent)
                            : bonuses.skarvensCardPercent;
    const double perHour = row.incomePerHour + EraIncomeBonus(row, bonuses.erasSinceUnlock);
    const double hours = std::clamp(elapsed, TimeSpan{}, MaxIncomeDuration(row)).TotalHours();
    // With 2 hours, a rate of 10, an era bonus of 6 and 25 percent, this gives 2 * 16 * 125 / 100
    // = 40.
    return hours * perHour * (100 + percent) / 100;
}

bool IsPaidInEra(CurrencyType currency, int eraIndex) {
    constexpr int FirstScrollEra = 5;
    return currency != CurrencyType::Scroll || eraIndex >= FirstScrollEra;
}

PatrolRewards FastPatrolRewards(const std::vector<CurrencyData>& rows, int hours, int eraIndex) {
    PatrolRewards rewards;
    for (const CurrencyData& row : rows) {
        if (!IsPaidInEra(row.currencyType, eraIndex)) continue;
        rewards.emplace_back(row.currencyType, SaturateToInt(static_cast<float>(hours) * row.incomePerHour));
    }
    return rewards;
}

}  // namespace qs
