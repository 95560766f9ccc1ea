/*
 * Checks the race shop's tables as loaded content, then its purchases and its panel in a running
 * race. Purchases go through the limit tracker and show up in three places: gems in the normal
 * profile, energy with the race energy manager, and a coin boost with the race's stats manager.
 * Purchase counts and boosts belong to the cycle, so moving the clock into the next one starts
 * both afresh.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/assets.h"
#include "engine/scene/template_loader.h"
#include "engine/storage/prefs.h"
#include "game/race/boosts/race_game_stats_manager.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/race/shops/race_shop_panel_manager.h"
#include "game/race/shops/race_shop_purchases.h"
#include "game/race/shops/race_shop_rules.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace qs {
namespace {

namespace Tracker = RaceShopPurchaseLimitTracker;

using RaceContent = EngineTest;

TEST_F(RaceContent, TheRaceIsLinkedAndEveryProductIsSoldOnceWithEnergyOffersGrantingRaceEnergyFirst) {
    EXPECT_NE(LoadAsset<RaceEnergyConfig>(RaceEnergyConfig::Asset).LinkedRaceEventConfig(), nullptr);
    const RaceShopConfigData& shop = RaceShopConfig();
    // One set serves both lists, so a product offered as a pack and again as an energy offer is
    // caught too.
    std::set<IAPProduct> products;
    for (const auto* offers : {&shop.packOffers, &shop.energyOffers}) {
        for (const RaceShopPackData& pack : *offers) EXPECT_TRUE(products.insert(pack.iapProduct).second);
    }
    for (const RaceShopPackData& offer : shop.energyOffers) {
        // Has to stop the test, since front() on an empty vector is undefined.
        ASSERT_FALSE(offer.rewards.empty());
        EXPECT_EQ(offer.rewards.front().currencyType, CurrencyType::RaceEnergy);
    }
    for (const RaceShopPackData& pack : shop.packOffers) {
        EXPECT_GT(pack.maxPurchaseCount, 0);
        EXPECT_GT(pack.ExtraCoinPercentage(), 0);
    }
    // The percent sign stands before the number in this text.
    EXPECT_EQ(CoinBoostText(12.5f), "+%12.5 Coins Gained");
}

/// The driver's clock stands in the race's ninth cycle.
class RaceShop : public GameTest {
protected:
    // Lets the game run on for a moment after the call, so that counts and balances are read once
    // the purchase has gone through.
    void Buy(IAPProduct product) {
        Tracker::TryPurchaseWithLimit(product, "");
        game.Wait(0.2);
    }
};

TEST_F(RaceShop, APackPaysGemsToTheProfileBoostsTheCycleAndIsLimitedInEachCycle) {
    Play("set GameModeIndex int 5\nset LevelNo int 3\nset GemsCount int 5\nlaunch");
    const int energy = RaceEnergyManager::Instance()->GetCurrentEnergy();
    // The third try meets the limit of two and grants nothing. Two packs give 2 x 100 gems on top
    // of the 5, and 2 x 30 energy.
    for (int i = 0; i < 3; ++i) Buy(IAPProduct::RacePackMedium);
    EXPECT_EQ(Tracker::GetPurchaseCount(IAPProduct::RacePackMedium), 2);
    EXPECT_EQ(Prefs::GetInt("GemsCount"), 205);
    EXPECT_EQ(RaceEnergyManager::Instance()->GetCurrentEnergy(), energy + 60);
    // The boosts of the two packs add up: 1 + 0.15 + 0.15 = 1.3, where multiplying them would give
    // 1.3225.
    EXPECT_FLOAT_EQ(RaceGameStatsManager::Instance()->GetCoinMultiplier(), 1.3f);

    // On 16 March the tenth cycle begins, with fresh counts and no boosts.
    Play("kill\nclock 475200\nlaunch");
    EXPECT_EQ(Tracker::GetPurchaseCount(IAPProduct::RacePackMedium), 0);
    EXPECT_FLOAT_EQ(RaceGameStatsManager::Instance()->GetCoinMultiplier(), 1);
    Buy(IAPProduct::RacePackMedium);
    // The limit is free again, so the pack that was sold out can be bought in the new cycle.
    EXPECT_EQ(Tracker::GetPurchaseCount(IAPProduct::RacePackMedium), 1);
}

TEST_F(RaceShop, AFailedLoadFreesTheScreenAndOneClosedWhileLoadingStaysHidden) {
    // The race opens with its introduction, which has to be tapped away before the start screen
    // can be reached.
    Play("set GameModeIndex int 5\nset LevelNo int 3\nlaunch\nuntil Tap to continue\nwait 2\ntap 0.5 0.5");
    RaceShopPanelManager& shop = *RaceShopPanelManager::Instance();
    auto& templates = Slot<TemplateLoader>();
    // Delivery fails after one frame, well within the wait that follows.
    templates.SetDelivery(RaceShopPanelManager::PanelKey, {.frames = 1, .fails = true});
    shop.OpenPanel();
    game.Wait(0.3);
    EXPECT_FALSE(shop.IsPanelOpen());

    templates.SetDelivery(RaceShopPanelManager::PanelKey, {.frames = 30});
    shop.OpenPanel();
    // Closes the panel before its thirty frames of loading are over, so the late delivery must not
    // show it.
    shop.ClosePanel();
    game.Wait(1);
    // If a loading cover were left behind, the tap would not reach the start screen and its text
    // would stay.
    Play("expect-no Race Shop\ntap Tap to start\nwait 0.5\nexpect-no Tap to start");
}

}  // namespace
}  // namespace qs
