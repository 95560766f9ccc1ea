#pragma once

#include <string_view>

#include "engine/base/date_time.h"
#include "soak/trial.h"

namespace qs::soak {

/// Sets the game's timers going, and moves the clock back a day, forward a year, there and back, or back a day and on
/// again, while the game runs, is minimised or is closed; and for each window of the events, the race, the season
/// pass and the privilege cards that the save finds open or about to open, into its last minute, across its end or
/// start, back a day and on a year. Nothing may be taken from the player but what an ended race held, no countdown
/// may be negative or longer than its whole span, a day that comes again gives none of its free claims back, and a
/// level can be played. Reading the open windows launches the save once.
Trials ClockTrials(const std::filesystem::path& save, double browsingSeconds);

/// Whether a privilege card may show that countdown to its next claim, as "H:MM:SS", at `now` on the server's clock:
/// more than a day only while its stored last claim, made on a later day before the clock was set back, lies ahead,
/// and then to the start of the day after that claim.
bool IsFairClaimCountdown(std::string_view countdown, std::string_view lastClaim, DateTime now);

/// Fails on a countdown in view that is negative or of a hundred days or more, and on a card's unfair countdown to its
/// next claim. The patrol's hours count up, and may be many.
void ExpectNoWildCountdown();

}  // namespace qs::soak
