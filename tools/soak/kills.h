#pragma once

#include "soak/trial.h"

namespace qs::soak {

/// Kills the real program that many times, in series of ten on one save for each feature that the save has open: while
/// it starts, while it buys, opens, summons, digs, draws or claims as a player would by taps, and in or after a level.
/// The touches are first played in the driver from the same save, and the ledger after the next launch must be one
/// that they passed through. They need an X display and its pointer to themselves.
Trials KillTrials(const std::filesystem::path& save, const std::filesystem::path& program, int kills);

}  // namespace qs::soak
