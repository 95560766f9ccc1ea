/*
 * Answers questions about funds from the values passed in: the save of a fund, the cells it has
 * open, and the funds that get a tab. Apart from loading the fund list, these functions keep no
 * state and write nothing, so the caller supplies the level and stores the result. Settled flags
 * are exactly one character per row, and counting relies on that. Returned pointers lead into the
 * caller's list and last no longer than it does.
 */
#include "game/shop/funds/fund_rules.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "engine/storage/record.h"
#include "game/shop/tracks/track_claims.h"

namespace qs {

std::string FundData::GetFundSaveKey() const { return fmt::format("{}_{}SaveData", fundName, fundNumber); }

// The last row stands for the highest goal, which holds while the rows are listed by rising unlock
// value.
int FundData::LastUnlockValue() const {
    const auto& rows = fundRewardsData.rowRewardsDatas;
    return rows.empty() ? 0 : rows.back().rowUnlockValue;
}

const std::vector<FundData>& AllFunds() { return LoadAsset<std::vector<FundData>>("data/funds.json"); }

FundSaveData NewFundSave(int rowCount) { return {UnclaimedFlags(rowCount), UnclaimedFlags(rowCount), false}; }

FundSaveData SettleFundSave(const FundData& fund, const std::optional<std::string>& storedText) {
    const std::string key = fund.GetFundSaveKey();
    const auto stored = storedText ? ParseRecord<FundSaveData>(key, *storedText) : std::nullopt;
    FundSaveData save = stored.value_or(NewFundSave(fund.RowCount()));
    // Each track is checked by itself, so a free string of the wrong length leaves good paid flags
    // alone.
    if (Count(save.freeFlags) != fund.RowCount()) save.freeFlags = UnclaimedFlags(fund.RowCount());
    if (Count(save.paidFlags) != fund.RowCount()) save.paidFlags = UnclaimedFlags(fund.RowCount());
    return save;
}

int ClaimableRewardCountInAFund(const FundData& fund, const FundSaveData& save, int level,
                                bool includeNonPurchasedRewards) {
    return CountClaimableRewards(fund.fundRewardsData, level, save.freeFlags, save.paidFlags,
                                 save.isFundPurchased || includeNonPurchasedRewards);
}

const FundData* FindFund(const std::vector<FundData>& funds, FundType type, int number) {
    const auto found = std::ranges::find_if(
        funds, [&](const FundData& fund) { return fund.fundType == type && fund.fundNumber == number; });
    return found == funds.end() ? nullptr : &*found;
}

bool HasPreviousFundCompleted(const std::vector<FundData>& funds, const FundData* fund, int level) {
    if (!fund || fund->fundNumber <= 0) return true;
    const FundData* previous = FindFund(funds, fund->fundType, fund->fundNumber - 1);
    // A missing or empty predecessor closes the fund; without this test its last value of 0 would
    // let every level from 0 up pass. With a last row at 30, level 29 is refused and 30 is enough.
    if (!previous || previous->RowCount() == 0) return false;
    return level >= previous->LastUnlockValue();
}

std::vector<const FundData*> TypeTabFunds(const std::vector<FundData>& funds, int eraIndex, bool isRaceMode) {
    std::vector<const FundData*> tabs;
    std::vector<FundType> seen;
    for (const FundData& fund : funds) {
        if (std::ranges::find(seen, fund.fundType) != seen.end()) continue;
        // The type is noted before the filters, so its first fund alone decides: if that one's era
        // is not reached, a later fund of the type cannot bring the tab back.
        seen.push_back(fund.fundType);
        if ((fund.fundType == FundType::Race) != isRaceMode) continue;
        if (isRaceMode || eraIndex >= fund.fundUnlockEraIndex) tabs.push_back(&fund);
    }
    return tabs;
}

std::vector<const FundData*> NumberTabFunds(const std::vector<FundData>& funds, const FundData& shown, int level) {
    std::vector<const FundData*> tabs;
    for (const FundData& fund : funds) {
        if (fund.fundType != shown.fundType) continue;
        // The shown fund is recognised by address, so it must be an element of `funds` and not a
        // copy.
        if (&fund == &shown || HasPreviousFundCompleted(funds, &fund, level)) tabs.push_back(&fund);
    }
    std::ranges::stable_sort(tabs, {}, &FundData::fundNumber);
    return tabs;
}

std::vector<std::pair<RewardType, int>> TotalPaidRewards(const FundData& fund) {
    std::vector<std::pair<RewardType, int>> totals;
    for (const RowRewardsData& row : fund.fundRewardsData.rowRewardsDatas) {
        for (const RewardData& reward : row.paidRewards) {
            auto found = std::ranges::find(totals, reward.rewardType, &std::pair<RewardType, int>::first);
            // Inserting may move the vector's storage, so `found` is taken anew from the insert.
            if (found == totals.end()) found = totals.insert(totals.end(), {reward.rewardType, 0});
            found->second = SaturatingAdd(found->second, reward.quantity);
        }
    }
    return totals;
}

bool FundPaysReward(RewardType type) { return type != RewardType::Horseshoe && type != RewardType::MountChestKey; }

}  // namespace qs
