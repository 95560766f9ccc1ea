/*
 * Books each reward as currency, while energy also goes to the energy manager as `energy` decides:
 * for 5 energy, OnePointAndCurrency adds 1 point and 5 currency, PointsAndCurrency adds 5 of both,
 * and Points adds 5 points and no currency.
 */
#include "game/race/raids/raid_payout.h"

#include "game/core/currency/currency_manager.h"
#include "game/energy/energy_manager.h"

namespace qs {

void PayRaidRewards(const RaidRewards& rewards, const std::string& source, EnergyPayout energy) {
    for (const auto& [currency, amount] : rewards) {
        if (currency == CurrencyType::Energy) {
            EnergyManager::Instance()->AddEnergy(energy == EnergyPayout::OnePointAndCurrency ? 1 : amount, source);
            if (energy == EnergyPayout::Points) continue;
        }
        CurrencyManager::Instance()->AddCurrency(currency, amount, source);
    }
}

}  // namespace qs
