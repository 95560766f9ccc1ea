/*
 * Maps a track's reward type to the currency that it stands for and wraps it as a granted item.
 * The cells' pictures and the payout both go through here, so they agree on what a reward is.
 */
#include "game/shop/tracks/track_reward_items.h"

namespace qs {
namespace {

std::optional<CurrencyType> CurrencyOf(RewardType type) {
    using enum CurrencyType;
    // The names do not always match: EventTicket, for one, gives GrowthEventTicket. A value
    // outside the enumeration falls through to the empty result.
    switch (type) {
        case RewardType::HeroScroll: return Scroll;
        case RewardType::HeroUpgradeToken: return HeroToken;
        case RewardType::HeroUnlockToken: return HeroUnlockCard;
        case RewardType::Gem: return Gems;
        case RewardType::RareKey: return RareChestKey;
        case RewardType::EpicKey: return EpicChestKey;
        case RewardType::Energy: return Energy;
        case RewardType::Coal: return Coal;
        case RewardType::Ruby: return Ruby;
        case RewardType::PetEgg: return PetEgg;
        case RewardType::PetFood: return PetFood;
        case RewardType::Candy: return Candy;
        case RewardType::Horseshoe: return Horseshoe;
        case RewardType::MountChestKey: return MountChestKey;
        case RewardType::EventTicket: return GrowthEventTicket;
    }
    return std::nullopt;
}

}  // namespace

std::optional<GrantedItem> TrackRewardItem(const RewardData& reward) {
    const std::optional<CurrencyType> currency = CurrencyOf(reward.rewardType);
    // The quantity is passed on unchanged, zero included.
    return currency ? std::optional(GrantedItem::Of(*currency, reward.quantity)) : std::nullopt;
}

}  // namespace qs
