#pragma once

namespace qs {

/// Registers pieces of gear as granted items.
void RegisterGearGrants();

}  // namespace qs
