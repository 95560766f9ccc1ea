/*
 * Pays out the rewards of a claim one by one, reports them to the analytics and shows them
 * together in one popup.
 */
#include "game/shop/tracks/track_rewards.h"

#include "engine/base/enum_names.h"
#include "game/core/flow/level_manager.h"
#include "game/shop/tracks/track_reward_items.h"
#include "game/ui/rewards/grants.h"
#include "game/ui/rewards/rewards_panel.h"
#include "services/publisher/analytics.h"

namespace qs {

void PayTrackRewards(const std::vector<RewardData>& claimed, TrackRewardPays pays, std::string_view source,
                     std::string_view analyticsEvent) {
    std::vector<GrantedItem> shown;
    for (const RewardData& reward : claimed) {
        if (const std::optional<GrantedItem> item = TrackRewardItem(reward)) {
            shown.push_back(*item);
            if (pays(reward.rewardType)) Grants::Give(*item, std::string(source));
        }
        // Outside the item check, so a reward without an item, or one that is not paid, is
        // reported too.
        Analytics::Event(analyticsEvent, AnalyticsLevel(),
                         {{"reward_type", std::string(EnumName(reward.rewardType))}, {"quantity", reward.quantity}});
    }
    if (shown.empty()) return;
    // The rewards are given by now, so a missing panel costs only the display.
    if (const auto rewards = RewardsPanel::Instance()) rewards->DisplayRewards(shown);
}

}  // namespace qs
