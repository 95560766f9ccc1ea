#pragma once

namespace qs {

/// Registers the currencies of the normal profile as granted items: energy through the energy counter, the rest
/// through `CurrencyManager`.
void RegisterCurrencyGrants();

}  // namespace qs
