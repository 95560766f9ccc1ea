#pragma once

#include <string>
#include <vector>

#include "game/shop/tracks/claimable_reward_label.h"

namespace qs {

/// What the owner of a reward track keeps of it: a character a row, '1' once claimed, for its free cell and one shared
/// by its paid cells; and whether the paid track is taken. The track's progress comes from the owner.
struct TrackClaims {
    std::string& freeFlags;
    std::string& paidFlags;
    bool isPurchased = false;
};

/// '0' once a row.
std::string UnclaimedFlags(int rowCount);

RewardState FreeCellState(const std::string& freeFlags, const RowRewardsData& row, int rowIndex, int level);
RewardState PaidCellState(const std::string& paidFlags, const RowRewardsData& row, int rowIndex, int level,
                          bool isPurchased);

/// Marks every claimable cell claimed and lists what they give: each row's free cell, then its paid ones.
std::vector<RewardData> ClaimTrack(const FundRewardsData& track, int level, TrackClaims claims);

/// The cells that a claim would take, counting the paid ones as well when `countPaid`.
int CountClaimableRewards(const FundRewardsData& track, int level, const std::string& freeFlags,
                          const std::string& paidFlags, bool countPaid);

}  // namespace qs
