#pragma once

namespace qs {

/// Registers the cards of mounts and of pets as granted items.
void RegisterCompanionGrants();

}  // namespace qs
