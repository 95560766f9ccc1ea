/*
 * Keeps purchase counters that are tied to the shop's items by position alone. Counters are loaded
 * first, items are added in the same order, and `InitTimedOffers` then renews the counters and
 * hands them out; from then on `SaveTimedOffersData` copies the items' counts back. Reordering the
 * items would give them each other's counts.
 */
#include "game/equipment/timed_offer_shop.h"

#include "engine/storage/record.h"
#include "game/core/time/time_manager.h"
#include "game/equipment/timed_item_purchase_label.h"

namespace qs {

void TimedOfferShop::LoadTimedOffersData(const std::vector<TimePeriod>& periods) {
    timedOfferSaveData = TryLoadRecord<TimedOfferDataListWrapper>(settingsKey_).value_or(TimedOfferDataListWrapper{});
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    // Only the missing tail is added: with 1 stored counter and 3 periods, places 1 and 2 get a
    // count of 0 and the start of their current period. Stored counters beyond `periods` stay.
    for (int i = Count(timedOfferSaveData.list); i < Count(periods); ++i)
        timedOfferSaveData.list.push_back({0, GetPeriodStartTimestamp(periods[i], now)});
}

void TimedOfferShop::AddTimedOffer(Node& list, const TimedShopItem& item) {
    timedOfferLabels.push_back(BuildTimedItemPurchaseLabel(list, item));
}

void TimedOfferShop::SaveTimedOffersData() {
    if (!itemsHaveCounts_) return;
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    auto& counters = timedOfferSaveData.list;
    for (int i = 0; i < Count(timedOfferLabels); ++i) {
        const TimedItemPurchaseLabel& label = *timedOfferLabels[i];
        if (HasIndex(counters, i)) {
            counters[i].purchaseCount = label.currentAmount;
        } else {
            // Places are walked upwards, so the first one missing equals the list's size and the
            // new counter lands at `i`.
            counters.push_back({0, GetPeriodStartTimestamp(label.timePeriod, now)});
        }
    }
    SaveRecord(settingsKey_, timedOfferSaveData);
}

void TimedOfferShop::InitTimedOffers() {
    std::vector<TimePeriod> periods;
    for (const Ref<TimedItemPurchaseLabel>& label : timedOfferLabels) periods.push_back(label->timePeriod);
    // Renewal must come before the hand-out, or items would start with the counts of a period that
    // is over.
    RefreshTimedOffers(timedOfferSaveData, periods, TimeManager::GetCurrentServerDateTime());
    for (const Ref<TimedItemPurchaseLabel>& label : timedOfferLabels) label->InitLabel(GetOfferPurchaseCount(*label));
    // Set once every item has its count; without it the save below would return at once and the
    // renewed counters would not be stored.
    itemsHaveCounts_ = true;
    SaveTimedOffersData();
}

int TimedOfferShop::GetOfferPurchaseCount(const TimedItemPurchaseLabel& label) const {
    const auto found = std::ranges::find(timedOfferLabels, Ref<TimedItemPurchaseLabel>(label));
    const int place = static_cast<int>(found - timedOfferLabels.begin());
    return HasIndex(timedOfferSaveData.list, place) ? timedOfferSaveData.list[place].purchaseCount : 0;
}

bool TimedOfferShop::AreAnyFreeRewardsClaimable() const {
    // Reads the counters and not the items, so it can answer before `InitTimedOffers`. With free
    // positions {0, 1} and counts 3 and 2 the result is true, because 2 is below 3.
    return std::ranges::any_of(freePositions_, [this](int place) {
        return HasIndex(timedOfferSaveData.list, place) &&
               timedOfferSaveData.list[place].purchaseCount < maxTimedOffers;
    });
}

}  // namespace qs
