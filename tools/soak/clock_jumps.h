#pragma once

#include "soak/trial.h"

namespace qs::soak {

/// Sets the game's timers going, and moves the clock back a day, forward a year, or there and back, while the game
/// runs, is minimised or is closed. Nothing may be taken from the player, no countdown may be negative or longer than
/// its whole span, and a level can be played.
Trials ClockTrials(const std::filesystem::path& save, double browsingSeconds);

}  // namespace qs::soak
