#pragma once

namespace qs {

/// Gives the popup queue the pass's offers and its new-season notice.
void AddPassPopups();

}  // namespace qs
