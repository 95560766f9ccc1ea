/*
 * Decides what a save allows in a growth event and records the result: missions claimed, round
 * rewards claimed, next round started. One Progress number is measured against all targets of the
 * current round, and claims are kept as bits, one mission mask for a round plus masks with a bit
 * for each round. Nothing here holds state or pays out; the functions work on the config and save
 * passed in. The usual order is FitToConfig, ClaimMission for each mission, ClaimRoundReward, then
 * AdvanceToNextRound.
 */
#include "game/events/growth/growth_mission_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/math.h"

namespace qs {
namespace GrowthMissions {
namespace {

constexpr int MaskBits = 64;

// The index must be 0 to 63, since shifting a 64 bit value by 64 or more is undefined; callers
// test the range first.
std::uint64_t Bit(int index) { return std::uint64_t{1} << index; }

// An index outside the mask reads as not set.
bool HasBit(std::uint64_t mask, int index) { return index >= 0 && index < MaskBits && (mask & Bit(index)) != 0; }

}  // namespace

// A target of zero or less counts as 1, so such a mission still needs some progress before it can
// be claimed.
int Target(const GrowthMissionStruct& mission) { return std::max(1, mission.growthMissionTargetAmountCount); }

const GrowthRoundCompleteStruct* CurrentRound(const GrowthEventConfig& config, const GrowthContentSaveData& save) {
    if (config.roundCompleteStructs.empty()) return nullptr;
    // Clamping lets a save from a longer table still find a round: with three rounds, RoundIndex 5
    // gives the last one. The pointer leads into the config and is good only while its rounds stay
    // unchanged.
    return &config.roundCompleteStructs[std::clamp(save.RoundIndex, 0, config.RoundCount() - 1)];
}

int MissionCount(const GrowthEventConfig& config, const GrowthContentSaveData& save) {
    const GrowthRoundCompleteStruct* round = CurrentRound(config, save);
    return round ? Count(round->growthMissionStructs) : 0;
}

bool IsMissionClaimed(const GrowthContentSaveData& save, int mission) {
    // Uses RoundIndex as it stands, while CurrentRound clamps it. The two speak of the same round
    // only on a save that FitToConfig has brought into range.
    return HasBit(save.GetMissionMask(save.RoundIndex), mission);
}

bool IsMissionClaimable(const GrowthEventConfig& config, const GrowthContentSaveData& save, int mission) {
    const GrowthRoundCompleteStruct* round = CurrentRound(config, save);
    if (!round || !HasIndex(round->growthMissionStructs, mission)) return false;
    return save.Progress >= Target(round->growthMissionStructs[mission]) && !IsMissionClaimed(save, mission);
}

int CompletedCount(const GrowthEventConfig& config, const GrowthContentSaveData& save) {
    const GrowthRoundCompleteStruct* round = CurrentRound(config, save);
    if (!round) return 0;
    // Missions share the progress rather than using it up: with targets 10, 20 and 30, a Progress
    // of 25 completes two.
    return static_cast<int>(std::ranges::count_if(round->growthMissionStructs, [&](const GrowthMissionStruct& mission) {
        return save.Progress >= mission.growthMissionTargetAmountCount;
    }));
}

bool AllCompleted(const GrowthEventConfig& config, const GrowthContentSaveData& save) {
    const int missions = MissionCount(config, save);
    // A round without missions is never complete, so it can't give its reward.
    return missions >= 1 && CompletedCount(config, save) == missions;
}

bool AllClaimed(const GrowthEventConfig& config, const GrowthContentSaveData& save) {
    const int missions = MissionCount(config, save);
    // Claims past the 64th mission have no bit, so a longer round can't be shown to be fully
    // claimed.
    if (missions < 1 || missions > MaskBits) return false;
    if (save.RoundIndex < 0 || save.RoundIndex >= GrowthContentSaveData::MaxRoundsSaved) return false;
    for (int mission = 0; mission < missions; ++mission) {
        if (!IsMissionClaimed(save, mission)) return false;
    }
    return true;
}

bool IsRoundClaimed(const GrowthContentSaveData& save) { return HasBit(save.RoundRewardClaimedMask, save.RoundIndex); }

bool AllRoundsDone(const GrowthEventConfig& config, const GrowthContentSaveData& save) {
    return config.RoundCount() >= 1 && save.RoundIndex >= config.RoundCount() - 1 && IsRoundClaimed(save);
}

bool HasClaimableMission(const GrowthEventConfig& config, const GrowthContentSaveData& save) {
    for (int mission = 0; mission < MissionCount(config, save); ++mission) {
        if (IsMissionClaimable(config, save, mission)) return true;
    }
    return false;
}

bool HasClaimableRoundReward(const GrowthEventConfig& config, const GrowthContentSaveData& save) {
    // The range test is needed because IsRoundClaimed answers false for a round without a bit,
    // which would otherwise read as a reward still open.
    return save.RoundIndex >= 0 && save.RoundIndex < MaskBits && !IsRoundClaimed(save) && AllCompleted(config, save) &&
           AllClaimed(config, save);
}

// Checks missions and round reward in one pass. It uses the clamped index for the masks too, so it
// also works on a save that hasn't been fitted yet.
bool HasClaimableForInstance(const GrowthEventConfig& config, const GrowthContentSaveData& save) {
    const GrowthRoundCompleteStruct* round = CurrentRound(config, save);
    if (!round || round->growthMissionStructs.empty()) return false;
    const int current = std::clamp(save.RoundIndex, 0, config.RoundCount() - 1);
    const std::uint64_t claimed = save.GetMissionMask(current);
    bool allDone = true;
    for (int i = 0; i < Count(round->growthMissionStructs); ++i) {
        const bool done = save.Progress >= Target(round->growthMissionStructs[i]);
        const bool isClaimed = HasBit(claimed, i);
        // With targets 10 and 20, Progress 20 and only the first claimed, the second mission ends
        // the search here. With both claimed the loop runs out and the round reward decides.
        if (done && !isClaimed) return true;
        allDone = allDone && done && isClaimed;
    }
    return allDone && current <= 63 && !HasBit(save.RoundRewardClaimedMask, current);
}

// True means that progress was reset, because the event has no rounds or the current round no
// missions. False doesn't mean an untouched save: the round index, round count, progress and mask
// may still have been corrected.
bool FitToConfig(const GrowthEventConfig& config, GrowthContentSaveData& save) {
    if (config.roundCompleteStructs.empty()) {
        save = GrowthContentText::CreateDefault(save.InstanceKey, 0, save.BaselineAbsolute);
        return true;
    }
    save.SavedRoundCount = GrowthContentText::ClampRoundCount(config.RoundCount());
    save.RoundIndex = std::clamp(save.RoundIndex, 0, config.RoundCount() - 1);
    const int missions = MissionCount(config, save);
    if (missions >= 1) {
        // Drops claims of missions the round no longer has: for three missions, Bit(3) - 1 is 7,
        // which keeps bits 0 to 2. With 64 missions every bit is in use, and Bit(64) would be
        // undefined.
        if (missions <= 63)
            save.SetMissionMask(save.RoundIndex, save.GetMissionMask(save.RoundIndex) & (Bit(missions) - 1));
        save.Progress = std::max(0, save.Progress);
        return false;
    }
    save.Progress = 0;
    save.SetMissionMask(save.RoundIndex, 0);
    if (save.RoundIndex < MaskBits) {
        save.RoundRewardClaimedMask &= ~Bit(save.RoundIndex);
        save.RoundCompleteNotifiedMask &= ~Bit(save.RoundIndex);
    }
    return true;
}

// Only records the claim; the caller pays the reward, and only when this returns true, or a second
// call would pay again.
bool ClaimMission(const GrowthEventConfig& config, GrowthContentSaveData& save, int mission) {
    if (!IsMissionClaimable(config, save, mission)) return false;
    if (mission < MaskBits) save.SetMissionMask(save.RoundIndex, save.GetMissionMask(save.RoundIndex) | Bit(mission));
    return true;
}

bool ClaimRoundReward(const GrowthEventConfig& config, GrowthContentSaveData& save) {
    if (!CurrentRound(config, save) || save.RoundIndex < 0 || IsRoundClaimed(save)) return false;
    if (!AllCompleted(config, save) || !AllClaimed(config, save)) return false;
    const int round = std::clamp(save.RoundIndex, 0, config.RoundCount() - 1);
    if (round < MaskBits) save.RoundRewardClaimedMask |= Bit(round);
    return true;
}

// Doesn't check that the finished round was completed or claimed, so callers have to settle that
// first. False on the last round, which leaves the save as it was.
bool AdvanceToNextRound(const GrowthEventConfig& config, GrowthContentSaveData& save) {
    const int rounds = config.RoundCount();
    const int round = std::clamp(save.RoundIndex, 0, std::max(0, rounds - 1));
    if (rounds == 0 || round + 1 >= rounds) return false;
    const auto& missions = config.roundCompleteStructs[round].growthMissionStructs;
    // The last mission's target stands for the whole round's cost, which relies on missions being
    // authored with rising targets. Progress beyond it carries over: 130 against a last target of
    // 100 starts the next round at 30.
    const int spentOnRound = missions.empty() ? 0 : missions.back().growthMissionTargetAmountCount;
    save.Progress = std::max(0, SaturatingAdd(save.Progress, -spentOnRound));
    save.RoundIndex = round + 1;
    // Bits left from earlier use of this slot would make the new round's missions look claimed.
    save.SetMissionMask(save.RoundIndex, 0);
    if (save.RoundIndex < MaskBits) {
        save.RoundRewardClaimedMask &= ~Bit(save.RoundIndex);
        save.RoundCompleteNotifiedMask &= ~Bit(save.RoundIndex);
    }
    return true;
}

// Returns true the first time a completed round is seen and sets its bit, so later calls for that
// round return false and the notice isn't repeated.
bool MarkRoundCompleteNotified(const GrowthEventConfig& config, GrowthContentSaveData& save) {
    if (!AllCompleted(config, save) || save.RoundIndex < 0) return false;
    if (save.RoundIndex >= MaskBits) return true;
    if (HasBit(save.RoundCompleteNotifiedMask, save.RoundIndex)) return false;
    save.RoundCompleteNotifiedMask |= Bit(save.RoundIndex);
    return true;
}

std::vector<std::pair<CurrencyType, int>> Rewards(const std::vector<CurrencyType>& items,
                                                  const std::vector<int>& amounts) {
    std::vector<std::pair<CurrencyType, int>> rewards;
    // Items and amounts pair up by position, and entries without a partner are ignored. Items A,
    // B, C with amounts 5, 0 give only A with 5.
    for (std::size_t i = 0; i < std::min(items.size(), amounts.size()); ++i) {
        if (amounts[i] > 0) rewards.emplace_back(items[i], amounts[i]);
    }
    return rewards;
}

// Counts what the whole event can pay, over all rounds and missions, whatever the player has
// claimed.
int CalculateTotalGrowthEventTickets(const GrowthEventConfig& config) {
    int total = 0;
    const auto add = [&](const std::vector<CurrencyType>& items, const std::vector<int>& amounts) {
        for (std::size_t i = 0; i < std::min(items.size(), amounts.size()); ++i) {
            if (items[i] == CurrencyType::GrowthEventTicket) total = SaturatingAdd(total, amounts[i]);
        }
    };
    for (const GrowthRoundCompleteStruct& round : config.roundCompleteStructs) {
        add(round.roundCompleteInventoryItems, round.roundCompleteInventoryItemsRewardAmounts);
        for (const GrowthMissionStruct& mission : round.growthMissionStructs) {
            add(mission.growthMissionCompleteInventoryItems, mission.growthMissionCompleteInventoryItemsRewardAmounts);
        }
    }
    return total;
}

std::string RoundHeaderText(const GrowthEventConfig& config, const GrowthContentSaveData& save) {
    // Shows the index counted from one, so RoundIndex 1 of three rounds reads 2/3. The saturating
    // add matters because the save may not be fitted and its index could be the largest int.
    const int shown = config.RoundCount() == 0 ? 1 : SaturatingAdd(save.RoundIndex, 1);
    return fmt::format("Current Round:{}/{}", shown, config.RoundCount());
}

GrowthContentSaveData FittedEntry(const GrowthEventConfig& config, const GrowthContentSaveData* entry) {
    // Fits a copy, so showing an event never changes the stored save; without an entry a fresh
    // save is fitted instead.
    GrowthContentSaveData fitted = entry ? *entry : GrowthContentSaveData{};
    FitToConfig(config, fitted);
    return fitted;
}

std::string RoundRowText(const GrowthEventConfig& config, const GrowthContentSaveData* entry) {
    const GrowthContentSaveData fitted = FittedEntry(config, entry);
    const bool claimed = entry && IsRoundClaimed(fitted);
    return fmt::format("Round {}/{}{}", fitted.RoundIndex + 1, config.RoundCount(), claimed ? " done" : "");
}

}  // namespace GrowthMissions

std::optional<std::pair<GrowthEventMissionType, int>> MissionProgressForSpend(CurrencyType currency, int count) {
    using enum GrowthEventMissionType;
    switch (currency) {
        case CurrencyType::Scroll: return std::pair{SpendHeroScrolls, count};
        case CurrencyType::Pickaxe: return std::pair{SpendPickaxes, count};
        case CurrencyType::Horseshoe: return std::pair{SpendHorseshoe, count};
        case CurrencyType::BronzeChest: return std::pair{SpendArtifactChest, count};
        // Chests add to one mission type by weight: bronze 1, silver 2, gold 3, so five silver
        // chests give 10. Multiplying as a double lets a huge count saturate instead of
        // overflowing int.
        case CurrencyType::SilverChest: return std::pair{SpendArtifactChest, SaturateToInt(2.0 * count)};
        case CurrencyType::GoldChest: return std::pair{SpendArtifactChest, SaturateToInt(3.0 * count)};
        // Spending another currency moves no growth mission.
        default: return std::nullopt;
    }
}

}  // namespace qs
