#pragma once

#include <optional>

#include "engine/base/date_time.h"
#include "soak/trial.h"

namespace qs::soak {

/// Kills the real program that many times, in series of ten on one save for each feature that the save has open: while
/// it starts, while it buys, opens, summons, digs, draws or claims as a player would by taps, and in or after a level.
/// The touches are first played in the driver from the same save, and the ledger after the next launch must be one
/// that they passed through. They need an X display and its pointer to themselves. With `now`, the sweep's date starts
/// there, in the driver and the real program alike; a feature that is closed then is visited on the first day after on
/// which it is open.
Trials KillTrials(const std::filesystem::path& save, const std::filesystem::path& program, int kills,
                  std::optional<DateTime> now);

}  // namespace qs::soak
