/*
 * Builds and drives one cell of a reward track. The builder assembles the decorations, takes over
 * the item box's tap and leaves the cell locked; SetReward then gives it content and SetState its
 * standing. That state decides which decorations show and whether a tap goes to the track's owner
 * or to the box.
 */
#include "game/shop/tracks/claimable_reward_label.h"

#include "game/core/currency/currency_manager.h"
#include "game/shop/funds/funds_manager.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/shop_hooks.h"
#include "game/shop/tracks/track_reward_items.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {

// The stored item is a copy. Null clears it and is passed on to the box, while the shine keeps its
// last colour; the state is not touched.
void ClaimableRewardLabel::SetReward(const InventoryItem* item, int amount) {
    inventoryItem = item ? std::optional(*item) : std::nullopt;
    quantity = amount;
    if (item) backShine->color = RarityLookOf(RarityLevel(item->rarity)).text;
    rewardItemBox->Setup(item, static_cast<float>(amount));
}

// Each decoration is set from a comparison, so a call undoes whatever the previous state showed
// and states may follow in any order.
void ClaimableRewardLabel::SetState(RewardState state) {
    rewardState = state;
    lockImage->node().SetActive(state == RewardState::Locked);
    backShine->node().SetActive(state == RewardState::Claimable);
    exclamationMark->ToggleExlamation(state == RewardState::Claimable);
    rewardItemBox->SetCheckMark(state == RewardState::Claimed);
}

void ClaimableRewardLabel::HandleOnButtonClick() {
    if (rewardState != RewardState::Claimable) return rewardItemBox->OnItemClicked();
    switch (rewardLabelType) {
        case RewardLabelType::BattlePass: return BattlePassPanel::Instance()->ClaimAllClaimable();
        case RewardLabelType::Fund: return FundsManager::Instance()->ClaimAllClaimable();
        // The hook does nothing by default, so without that feature the tap has no effect.
        case RewardLabelType::TimedEvent: return ShopAnswers().claimTimedEventTrack();
    }
}

const InventoryItem* ClaimableRewardLabel::GetInventoryItemByRewardType(RewardType rewardType) {
    // The quantity stays zero here, because only the currency of the granted item is used.
    const std::optional<GrantedItem> item = TrackRewardItem({.rewardType = rewardType});
    return item ? CurrencyManager::GetInventoryItemByCurrencyType(item->Currency()) : nullptr;
}

ClaimableRewardLabel& BuildClaimableRewardLabel(Node& parent, RewardLabelType owner) {
    constexpr float Size = 88;
    auto& cell = kit::Area(parent, "RewardCell", At::Size(Size, Size)).Add<ClaimableRewardLabel>();
    cell.rewardLabelType = owner;
    cell.backShine = kit::Rays(cell, Theme::White, At::Fill(-36));
    cell.rewardItemBox = BuildInventoryItemBox(cell.node(), Size);
    cell.lockImage = kit::Icon(cell, "lock", At::TopRight(36, 36, -8, -10));
    cell.exclamationMark = kit::Badge(cell, At::TopRight(32, 32, -8, -8));

    if (auto* button = cell.rewardItemBox->node().Require<Button>()) {
        // A handler left on the box would run beside this one. HandleOnButtonClick calls the box's
        // own OnItemClicked when there is nothing to claim.
        button->onClickBound.Clear();
        button->onClickBound.Add(cell, &ClaimableRewardLabel::HandleOnButtonClick);
    }
    cell.SetState(RewardState::Locked);
    return cell;
}

}  // namespace qs
