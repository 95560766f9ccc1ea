/*
 * Checks when a timed offer shop reports a free reward, and that purchases made elsewhere do not
 * overwrite its stored counters. The first test works on TimedOfferShop alone; the second launches
 * the game with a stored record and then opens the mount panel.
 */
#include "engine/storage/prefs.h"
#include "game/companions/mounts/mount_shop_panel.h"
#include "game/companions/mounts/mount_stable.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/equipment/timed_offer_shop.h"
#include "support/game_test.h"

namespace qs {
namespace {

TEST(TimedOfferShopTest, TheFreeCheckReadsOnlyTheFreeItemsAndSkipsThoseWithoutACounter) {
    TimedOfferShop pets("PetTimedOffersPurchaseData", {9, 10, 11});
    // Ten counters cover indices 0 to 9, so of the free items 9, 10 and 11 only item 9 has one.
    // Its 3 purchases use it up, and the zeros before it belong to items that are not free.
    pets.timedOfferSaveData.list.assign(10, {});
    pets.timedOfferSaveData.list.back().purchaseCount = 3;
    EXPECT_FALSE(pets.AreAnyFreeRewardsClaimable());
    // This becomes the counter of item 10. With 2 purchases it still has one left.
    pets.timedOfferSaveData.list.push_back({.purchaseCount = 2});
    EXPECT_TRUE(pets.AreAnyFreeRewardsClaimable());

    TimedOfferShop mounts(MountShopPanel::SaveKey, {0, 1});
    EXPECT_FALSE(mounts.AreAnyFreeRewardsClaimable());
    mounts.timedOfferSaveData.list = {{.purchaseCount = 3}, {.purchaseCount = 3}, {.purchaseCount = 0}};
    EXPECT_FALSE(mounts.AreAnyFreeRewardsClaimable());
}

class MountShop : public GameTest {};

TEST_F(MountShop, AShopThatWasNotOpenedKeepsItsStoredCountsWhenAnItemIsTakenElsewhere) {
    constexpr const char* Stored =
        R"({"list":[{"purchaseCount":3,"lastResetTimestamp":1773100800},{"purchaseCount":1,"lastResetTimestamp":1773100800}]})";
    game.Set(MountShopPanel::SaveKey, std::string(Stored));
    Play("launch");
    EXPECT_TRUE(MountShopPanel::Instance()->AreAnyFreeRewardsClaimable());
    // Stands for a purchase in another shop. The panel hears of it before its own counts were
    // handed out, and saving at that point would replace the stored ones.
    TheEvents<CurrencyEvents>().OnTimedOfferPurchased.Invoke();
    EXPECT_EQ(Prefs::GetString(MountShopPanel::SaveKey), Stored);

    // Opening hands the counts out, renews nothing on the same day, and stores a counter for every item.
    MountShopPanel::Instance()->OpenPanel();
    const auto counts = [] {
        std::vector<int> all;
        for (const auto& label : MountStable::Instance()->Shop().timedOfferSaveData.list)
            all.push_back(label.purchaseCount);
        return all;
    };
    // The record had two counters. They keep their values at the front of the list.
    ASSERT_EQ(counts().size(), MountShopPanel::Items().size());
    EXPECT_EQ(counts()[0], 3);
    EXPECT_EQ(counts()[1], 1);
    EXPECT_NE(Prefs::GetString(MountShopPanel::SaveKey), Stored);
}

}  // namespace
}  // namespace qs
