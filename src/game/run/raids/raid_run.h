#pragma once

#include <string>

#include "game/race/raids/raid_payout.h"
#include "game/run/finish/level_finish_panel_settings.h"

/// The steps that the runs of all raids share.
namespace qs::raid_run {

/// The raid's recommended battle power over the player's own, kept within limits.
float HealthMultiplier(RaidType raidType, float least = 0.5f, float most = 10);

/// Sends an analytics event with the raid's type and its present difficulty.
void Report(const std::string& event, RaidType raidType);

/// Raises the difficulty, pays for the one that was played and takes a ticket.
void ClaimVictory(RaidType raidType, const std::string& source, EnergyPayout energy);

/// What the finish panel will say.
void SetEnding(std::string text, LevelEndScreenInterractionButtonType button);

/// Stops the player, and has the next scene open on the raid's difficulty panel.
void StopRun(RaidType raidType);

}  // namespace qs::raid_run
