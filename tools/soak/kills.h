#pragma once

#include "soak/trial.h"

namespace qs::soak {

/// Kills the real program that many times, in series on one save: while it starts, while it buys and, last in a series,
/// in or after a level. They need an X display and its pointer to themselves.
Trials KillTrials(const std::filesystem::path& save, const std::filesystem::path& program, int kills);

}  // namespace qs::soak
