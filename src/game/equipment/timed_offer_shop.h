#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/core/time/timed_offer_rules.h"

namespace qs {

class TimedItemPurchaseLabel;
struct TimedShopItem;

/// What the timed-offer shops share: one counter for each of their timed items, by the item's place, kept under
/// the shop's key. Counters are renewed when their period is over and handed to the items when the shop opens.
class TimedOfferShop {
public:
    /// The free-claim check asks whether one of the items at `freePositions` is below this.
    static constexpr int maxTimedOffers = 3;

    TimedOfferShop(const char* settingsKey, std::vector<int> freePositions)
        : settingsKey_(settingsKey), freePositions_(std::move(freePositions)) {}

    /// The shop's items, in the order shown, which is the counters' order.
    std::vector<Ref<TimedItemPurchaseLabel>> timedOfferLabels;
    TimedOfferDataListWrapper timedOfferSaveData;

    /// At start-up: the stored counters, and a fresh one for each item of `periods` past them.
    void LoadTimedOffersData(const std::vector<TimePeriod>& periods);
    /// The same for a shop's table of items, each of which has its `timePeriod`.
    template <class Item>
    void LoadTimedOffersFor(const std::vector<Item>& items) {
        std::vector<TimePeriod> periods;
        for (const Item& item : items) periods.push_back(item.timePeriod);
        LoadTimedOffersData(periods);
    }
    /// Shows one more item at the end of `list`, taken in the way that its row names; its counter is the next in order.
    void AddTimedOffer(Node& list, const TimedShopItem& item);
    /// Takes the items' counts into the counters and stores them. Before the items have had their counts this
    /// scene, it stores nothing, so that their empty counts never replace the stored ones.
    void SaveTimedOffersData();
    /// Renews the counters of periods that are over, hands every item its count, and stores them.
    void InitTimedOffers();
    /// 0 for an item that the shop does not list.
    int GetOfferPurchaseCount(const TimedItemPurchaseLabel& label) const;
    /// Counters that are not there yet count as nothing claimable.
    bool AreAnyFreeRewardsClaimable() const;

private:
    const char* settingsKey_;
    std::vector<int> freePositions_;
    bool itemsHaveCounts_ = false;
};

}  // namespace qs
