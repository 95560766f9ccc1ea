#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe.hpp>

#include "engine/ui/sprite.h"
#include "game/core/currency/currency_type.h"
#include "game/shop/funds/fund_type.h"
#include "game/shop/tracks/reward_data.h"

namespace qs {

/// One fund: a track whose rows open as one value of an activity grows. Funds of one type follow each other by number.
/// A row of assets/data/funds.json.
struct FundData {
    std::string fundName;
    std::string fundDescription;
    Sprite fundIcon;
    /// From this era on its type has a tab and it counts for the funds' badge. Race funds show only in a race.
    int fundUnlockEraIndex = 0;
    Sprite fundThumbnail;
    FundType fundType{};
    int fundNumber = 0;
    FundRewardsData fundRewardsData;
    /// What the currency bar shows beside the fund.
    std::vector<CurrencyType> displayedCurrencies;

    /// "Mine Fund_2SaveData"
    std::string GetFundSaveKey() const;
    int RowCount() const { return static_cast<int>(fundRewardsData.rowRewardsDatas.size()); }
    /// The level at which its last row opens; 0 without rows.
    int LastUnlockValue() const;
};
BOOST_DESCRIBE_STRUCT(FundData, (),
                      (fundName, fundDescription, fundIcon, fundUnlockEraIndex, fundThumbnail, fundType, fundNumber,
                       fundRewardsData, displayedCurrencies))

/// What a player has of one fund.
struct FundSaveData {
    /// One character a row: '1' once its free cell is claimed.
    std::string freeFlags;
    /// One character a row: '1' once its paid cells are claimed; they share it.
    std::string paidFlags;
    bool isFundPurchased = false;
};
BOOST_DESCRIBE_STRUCT(FundSaveData, (), (freeFlags, paidFlags, isFundPurchased))

/// In the order of the file.
const std::vector<FundData>& AllFunds();

/// Nothing claimed, and the paid track not taken.
FundSaveData NewFundSave(int rowCount);

/// The stored record of a fund; a new one when it is absent or cannot be read. Flags of another length than the fund's
/// rows start afresh, while the paid track stays taken.
FundSaveData SettleFundSave(const FundData& fund, const std::optional<std::string>& storedText);

/// Cells of reached rows that are not claimed yet; the paid ones only once the paid track is taken, or with
/// `includeNonPurchasedRewards`.
int ClaimableRewardCountInAFund(const FundData& fund, const FundSaveData& save, int level,
                                bool includeNonPurchasedRewards);

/// The first fund of that type and number, or null.
const FundData* FindFund(const std::vector<FundData>& funds, FundType type, int number);

/// Whether a fund is offered: the first of its type always is, a later one once the level has reached the last row of
/// the one before it. Funds of a type share one level, so what was claimed does not matter.
bool HasPreviousFundCompleted(const std::vector<FundData>& funds, const FundData* fund, int level);

/// The funds whose type has a tab, one for each type, in the order in which the types first appear: in a race only the
/// race's, and otherwise each other type from the era of its first fund.
std::vector<const FundData*> TypeTabFunds(const std::vector<FundData>& funds, int eraIndex, bool isRaceMode);

/// The funds of the shown one's type that have a number tab, by number: the shown one and those that are offered.
std::vector<const FundData*> NumberTabFunds(const std::vector<FundData>& funds, const FundData& shown, int level);

/// The paid track's quantities summed by type, in the order in which the types first appear.
std::vector<std::pair<RewardType, int>> TotalPaidRewards(const FundData& fund);

/// Whether a fund pays a reward of that type: mount rewards pay nothing.
bool FundPaysReward(RewardType type);

}  // namespace qs
