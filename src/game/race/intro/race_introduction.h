#pragma once

namespace qs {

/// Introduces the race once in each cycle.
void TryOpenRaceFeatureInfoPanelOnFirstCycleEntry();

}  // namespace qs
