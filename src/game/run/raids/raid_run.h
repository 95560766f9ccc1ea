#pragma once

#include <string>

#include "game/core/config/raid_data.h"
#include "game/run/finish/level_finish_panel_settings.h"

namespace qs {

/// What an `Energy` reward turns into. Only points can be played with; the currency of that name is merely counted.
enum class EnergyPayout { Points, PointsAndCurrency, OnePointAndCurrency };

/// What a raid's run asks of the raids' hub, which keeps their difficulties, rewards and tickets and answers from its
/// scene builder. Unanswered, each raid is at its first difficulty, as strong as the player, and a victory pays
/// nothing.
struct RaidHub {
    int (*difficultyLevel)(RaidType raidType) = [](RaidType) { return 0; };
    /// The raid's recommended battle power over the player's own.
    float (*strengthOverPlayer)(RaidType raidType) = [](RaidType) { return 1.f; };
    /// Raises the difficulty, pays for the one that was played and takes a ticket.
    void (*claimVictory)(RaidType raidType, const std::string& source,
                         EnergyPayout energy) = [](RaidType, const std::string&, EnergyPayout) {};
};

RaidHub& Raids();

}  // namespace qs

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
