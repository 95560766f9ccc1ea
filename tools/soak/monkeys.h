#pragma once

#include "soak/trial.h"

namespace qs::soak {

/// For each seed: the monkey for that long, and then a whole level.
Trials MonkeyTrials(const std::filesystem::path& save, int seeds, double seconds);

/// The same, but every few seconds the game is killed, quit or minimised wherever it happens to be.
Trials InterruptionTrials(const std::filesystem::path& save, int seeds, double seconds);

}  // namespace qs::soak
