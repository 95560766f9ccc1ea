#include "playtest/bot/timed_shop_chores.h"

#include "engine/ui/inspection.h"
#include "game/equipment/timed_item_purchase_label.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

/// Whether a tap on the item's button would take it for nothing that a player who pays nothing lacks.
bool IsWorthTaking(const TimedItemPurchaseLabel& label) {
    if (label.currentAmount >= label.maxAmount) return false;
    if (const auto* forGems = dynamic_cast<const TimedItemGemPurhcaseLabel*>(&label))
        return CanSpareGems(forGems->gemCost);
    // The first take of a period is free, and the others are for an advert; an offer stands for a purchase.
    return dynamic_cast<const TimedItemRVPurchaseLabel*>(&label) && label.currentAmount == 0;
}

/// The point of the first item's button that is worth a tap.
std::optional<Vec2> NextItemToTake() {
    for (const TapTarget& target : TapTargets()) {
        const Node* card = target.node->name == "Take" ? target.node->Parent() : nullptr;
        const auto* label = card ? card->Get<TimedItemPurchaseLabel>() : nullptr;
        if (label && IsWorthTaking(*label)) return target.point;
    }
    return std::nullopt;
}

/// On an open timed-item shop: takes what is worth taking, noting each as a use.
void TakeTimedItems(Driver& driver, std::string_view shop, Use use) {
    MarkDoneToday(shop);
    constexpr int MostTakes = 12;
    constexpr double TakeSeconds = 0.4;
    for (int take = 0; take < MostTakes; ++take) {
        const auto item = NextItemToTake();
        if (!item) break;
        driver.Tap(*item);
        driver.Wait(TakeSeconds);
        Note(use);
        if (Sight::TapPointOfNode("RewardsPanel")) TapAndLook(driver, "RewardsPanel");
    }
}

}  // namespace

void VisitTimedShop(Driver& driver, std::string_view opener, std::string_view shop, Use use) {
    if (!IsDueToday(shop) || !Sight::TapPointOfNode(opener)) return;
    TapAndLook(driver, opener);
    TakeTimedItems(driver, shop, use);
    if (Sight::TapPointOfNode("Close")) TapAndLook(driver, "Close");
}

}  // namespace qs::bot
