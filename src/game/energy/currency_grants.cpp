/*
 * Routes a granted currency to the manager that keeps its balance, and tells by the same split
 * whether that manager is present.
 */
#include "game/energy/currency_grants.h"

#include "game/core/currency/currency_manager.h"
#include "game/energy/energy_manager.h"
#include "game/ui/rewards/currency_grants.h"

namespace qs {

void RegisterCurrencyGrants() {
    RegisterGrantKind(GrantKind::Currency, CurrencyGrantRules(
                                               [](const GrantedItem& item, const std::string& source) {
                                                   // Energy never reaches CurrencyManager: if
                                                   // EnergyManager is missing, the grant is dropped and
                                                   // not passed on to the other branch.
                                                   if (item.Currency() == CurrencyType::Energy) {
                                                       if (const auto energy = EnergyManager::Instance())
                                                           energy->AddEnergy(item.amount, source);
                                                   } else if (const auto currencies = CurrencyManager::Instance()) {
                                                       currencies->AddCurrency(item.Currency(), item.amount, source);
                                                   }
                                               },
                                               [](const GrantedItem& item) {
                                                   // Must choose by the same test as the grant above.
                                                   // Otherwise a currency could be reported as ready
                                                   // while the manager that would receive it is absent.
                                                   return item.Currency() == CurrencyType::Energy
                                                              ? static_cast<bool>(EnergyManager::Instance())
                                                              : static_cast<bool>(CurrencyManager::Instance());
                                               }));
}

}  // namespace qs
