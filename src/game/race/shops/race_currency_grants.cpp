/*
 * Teaches the grant system to hand out race currencies by registering two functions that both
 * choose by the item's currency. The first gives the amount to the manager in charge, passing the
 * source along; the second tells whether that manager exists. The first uses its manager without a
 * null test, so the second is the one to ask beforehand.
 */
#include "game/race/shops/race_currency_grants.h"

#include "game/core/currency/currency_manager.h"
#include "game/energy/energy_manager.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/ui/rewards/currency_grants.h"

namespace qs {

void RegisterRaceCurrencyGrants() {
    RegisterGrantKind(GrantKind::RaceCurrency,
                      CurrencyGrantRules(
                          [](const GrantedItem& item, const std::string& source) {
                              switch (item.Currency()) {
                                  // This energy goes through the same manager as ordinary energy
                                  // but by its race method, so it must not fall to the default
                                  // case.
                                  case CurrencyType::Energy:
                                      EnergyManager::Instance()->AddRaceEventEnergy(item.amount, source);
                                      return;
                                  case CurrencyType::RaceEnergy:
                                      RaceEnergyManager::Instance()->AddEnergy(item.amount, source,
                                                                               /*allowOverflow=*/true);
                                      return;
                                  default:
                                      CurrencyManager::Instance()->AddCurrencyToRaceEvent(item.Currency(), item.amount,
                                                                                          source);
                                      return;
                              }
                          },
                          [](const GrantedItem& item) {
                              // The cases have to match those of the giving function. A currency
                              // that moves to another manager in one switch alone would be checked
                              // against one manager and given to another.
                              switch (item.Currency()) {
                                  case CurrencyType::Energy: return static_cast<bool>(EnergyManager::Instance());
                                  case CurrencyType::RaceEnergy:
                                      return static_cast<bool>(RaceEnergyManager::Instance());
                                  default: return static_cast<bool>(CurrencyManager::Instance());
                              }
                          }));
}

}  // namespace qs
