/*
 * Works out the states of a track's cells from its claim flags, the level reached and the
 * purchase, and carries out a claim. A row beyond the end of a flag string reads as not yet
 * claimed, but it is neither paid nor counted, as there is no character to record it in.
 */
#include "game/shop/tracks/track_claims.h"

#include "engine/base/math.h"

namespace qs {
namespace {

bool IsFlagSet(const std::string& flags, int index) { return HasIndex(flags, index) && flags[index] == '1'; }
// Not the opposite of IsFlagSet: for "10", index 0 is set, index 1 is clear and index 2 is
// neither.
bool IsFlagClear(const std::string& flags, int index) { return HasIndex(flags, index) && flags[index] == '0'; }

}  // namespace

// A negative count would turn into a huge length.
std::string UnclaimedFlags(int rowCount) { return std::string(std::max(0, rowCount), '0'); }

RewardState FreeCellState(const std::string& freeFlags, const RowRewardsData& row, int rowIndex, int level) {
    // Claimed comes before the level, so a claimed cell never locks again.
    if (IsFlagSet(freeFlags, rowIndex)) return RewardState::Claimed;
    return level >= row.rowUnlockValue ? RewardState::Claimable : RewardState::Locked;
}

RewardState PaidCellState(const std::string& paidFlags, const RowRewardsData& row, int rowIndex, int level,
                          bool isPurchased) {
    if (IsFlagSet(paidFlags, rowIndex)) return RewardState::Claimed;
    return isPurchased && level >= row.rowUnlockValue ? RewardState::Claimable : RewardState::Locked;
}

// The flags are references, so the marks reach the owner's strings. At level 2, with rows
// unlocking at 1, 2 and 3, flags "100" and "000" and a purchase, it takes row 0's paid rewards and
// all of row 1, leaving "110" and "110".
std::vector<RewardData> ClaimTrack(const FundRewardsData& track, int level, TrackClaims claims) {
    std::vector<RewardData> claimed;
    for (int i = 0; i < Count(track.rowRewardsDatas); ++i) {
        const RowRewardsData& row = track.rowRewardsDatas[i];
        if (FreeCellState(claims.freeFlags, row, i, level) == RewardState::Claimable && HasIndex(claims.freeFlags, i)) {
            claimed.push_back(row.freeReward);
            claims.freeFlags[i] = '1';
        }
        if (PaidCellState(claims.paidFlags, row, i, level, claims.isPurchased) == RewardState::Claimable &&
            HasIndex(claims.paidFlags, i) && !row.paidRewards.empty()) {
            claimed.insert(claimed.end(), row.paidRewards.begin(), row.paidRewards.end());
            claims.paidFlags[i] = '1';
        }
    }
    return claimed;
}

int CountClaimableRewards(const FundRewardsData& track, int level, const std::string& freeFlags,
                          const std::string& paidFlags, bool countPaid) {
    int count = 0;
    for (int i = 0; i < Count(track.rowRewardsDatas); ++i) {
        const RowRewardsData& row = track.rowRewardsDatas[i];
        if (level < row.rowUnlockValue) continue;
        if (IsFlagClear(freeFlags, i)) ++count;
        // One flag covers a row's paid cells, so a row with three of them adds three.
        if (countPaid && IsFlagClear(paidFlags, i)) count += Count(row.paidRewards);
    }
    return count;
}

}  // namespace qs
