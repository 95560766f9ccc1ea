#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/events/growth/growth_content_save.h"
#include "game/events/growth/growth_event_config.h"

namespace qs {

/// The rules of one occurrence's missions and rounds, over its stored entry. Rounds beyond 16 keep no mission claims,
/// and a round's reward flag exists up to round 63.
namespace GrowthMissions {

/// Missions need at least 1.
int Target(const GrowthMissionStruct& mission);
/// The round that the entry stands on, pulled into the config's rounds; null without rounds.
const GrowthRoundCompleteStruct* CurrentRound(const GrowthEventConfig& config, const GrowthContentSaveData& save);
int MissionCount(const GrowthEventConfig& config, const GrowthContentSaveData& save);

bool IsMissionClaimed(const GrowthContentSaveData& save, int mission);
bool IsMissionClaimable(const GrowthEventConfig& config, const GrowthContentSaveData& save, int mission);
/// Counts a mission whose target is 0 as done from the start, unlike its row.
int CompletedCount(const GrowthEventConfig& config, const GrowthContentSaveData& save);
bool AllCompleted(const GrowthEventConfig& config, const GrowthContentSaveData& save);
bool AllClaimed(const GrowthEventConfig& config, const GrowthContentSaveData& save);
/// A negative round is never claimed.
bool IsRoundClaimed(const GrowthContentSaveData& save);
bool AllRoundsDone(const GrowthEventConfig& config, const GrowthContentSaveData& save);
bool HasClaimableMission(const GrowthEventConfig& config, const GrowthContentSaveData& save);
bool HasClaimableRoundReward(const GrowthEventConfig& config, const GrowthContentSaveData& save);

/// The badge question for an occurrence that may never have been opened here.
bool HasClaimableForInstance(const GrowthEventConfig& config, const GrowthContentSaveData& save);

/// Pulls a loaded entry into the config; true when that must be saved at once.
bool FitToConfig(const GrowthEventConfig& config, GrowthContentSaveData& save);
/// Records the claim; false when it is not claimable.
bool ClaimMission(const GrowthEventConfig& config, GrowthContentSaveData& save, int mission);
/// Records the round's reward as claimed; false when it cannot be.
bool ClaimRoundReward(const GrowthEventConfig& config, GrowthContentSaveData& save);
/// After a round's claim: the next round, with what was spent beyond its last mission carried over. False on the last.
bool AdvanceToNextRound(const GrowthEventConfig& config, GrowthContentSaveData& save);
/// The first time all of a round's missions are done; true when it has to be announced.
bool MarkRoundCompleteNotified(const GrowthEventConfig& config, GrowthContentSaveData& save);

/// Pairs up to the shorter list, without those that pay nothing.
std::vector<std::pair<CurrencyType, int>> Rewards(const std::vector<CurrencyType>& items,
                                                  const std::vector<int>& amounts);
/// The tickets that the rounds and missions of the event pay in all.
int CalculateTotalGrowthEventTickets(const GrowthEventConfig& config);
/// "Current Round:2/5"
std::string RoundHeaderText(const GrowthEventConfig& config, const GrowthContentSaveData& save);
/// The event list's "Round 2/5", " done" once its reward is claimed; an entry is read as the missions panel fits it,
/// and none stands on the first round.
/// An entry as the missions panel fits it to the config; none stands on the first round.
GrowthContentSaveData FittedEntry(const GrowthEventConfig& config, const GrowthContentSaveData* entry);
std::string RoundRowText(const GrowthEventConfig& config, const GrowthContentSaveData* entry);

}  // namespace GrowthMissions

/// The missions that a spend feeds, and by how much; none for currencies that feed nothing.
std::optional<std::pair<GrowthEventMissionType, int>> MissionProgressForSpend(CurrencyType currency, int count);

}  // namespace qs
