#pragma once

namespace qs {

/// Gives the tab bars the panels of their pages, once the features stand.
void WireTabBars();

}  // namespace qs
