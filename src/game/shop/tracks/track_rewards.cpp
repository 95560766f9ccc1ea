#include "game/shop/tracks/track_rewards.h"

#include "engine/base/enum_names.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/shop/shop_hooks.h"
#include "game/shop/tracks/claimable_reward_label.h"
#include "game/ui/rewards/rewards_panel.h"
#include "services/publisher/analytics.h"

namespace qs {

void PayTrackRewards(const std::vector<RewardData>& claimed, TrackRewardCurrency currencyOf, std::string_view source,
                     std::string_view analyticsEvent) {
    std::vector<GrantedItem> shown;
    for (const RewardData& reward : claimed) {
        if (const InventoryItem* item = ClaimableRewardLabel::GetInventoryItemByRewardType(reward.rewardType))
            shown.push_back(GrantedItem::Of(item->currencyType, reward.quantity));
        if (const std::optional<CurrencyType> currency = currencyOf(reward.rewardType)) {
            if (*currency == CurrencyType::Energy)
                ShopAnswers().addEnergy(reward.quantity, std::string(source));
            else
                CurrencyManager::Instance()->AddCurrency(*currency, reward.quantity, std::string(source));
        }
        Analytics::Event(analyticsEvent, AnalyticsLevel(),
                         {{"reward_type", std::string(EnumName(reward.rewardType))}, {"quantity", reward.quantity}});
    }
    if (shown.empty()) return;
    if (const auto rewards = RewardsPanel::Instance()) rewards->DisplayRewards(shown);
}

}  // namespace qs
