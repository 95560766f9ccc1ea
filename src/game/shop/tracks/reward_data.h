#pragma once

#include <boost/describe.hpp>
#include <vector>

namespace qs {

/// What a cell of a reward track can hold.
enum class RewardType {
    HeroScroll,
    HeroUpgradeToken,
    HeroUnlockToken,
    Gem,
    RareKey,
    EpicKey,
    Energy,
    Coal,
    Ruby,
    PetEgg,
    PetFood,
    Candy,
    Horseshoe,
    MountChestKey,
    EventTicket,
};
BOOST_DESCRIBE_ENUM(RewardType, HeroScroll, HeroUpgradeToken, HeroUnlockToken, Gem, RareKey, EpicKey, Energy, Coal,
                    Ruby, PetEgg, PetFood, Candy, Horseshoe, MountChestKey, EventTicket)

struct RewardData {
    RewardType rewardType{};
    int quantity = 0;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (rewardType, quantity))

/// One row of a track.
struct RowRewardsData {
    /// The progress at which a fund's row unlocks.
    int rowUnlockValue = 1;
    RewardData freeReward;
    std::vector<RewardData> paidRewards;
    std::vector<RewardData> exclusivePaidRewards;
};
BOOST_DESCRIBE_STRUCT(RowRewardsData, (), (rowUnlockValue, freeReward, paidRewards, exclusivePaidRewards))

/// A whole track, in the order of its rows.
struct FundRewardsData {
    std::vector<RowRewardsData> rowRewardsDatas;
};
BOOST_DESCRIBE_STRUCT(FundRewardsData, (), (rowRewardsDatas))

}  // namespace qs
