#pragma once

namespace qs {

/// Registers the currencies that go to the race's own profile as granted items (`GrantKind::RaceCurrency`): energy
/// through the energy counter's race share, race energy through the race's counter, which may overflow, and the rest
/// through `CurrencyManager::AddCurrencyToRaceEvent`.
void RegisterRaceCurrencyGrants();

}  // namespace qs
