/*
 * Checks the patrol, which earns currencies while the player is away and sells a limited number of
 * instant patrols a day. Income is a plain function of a currency's row, the time away and the
 * bonuses; the other tests run the game with a stored quit time and collect through the panel.
 * That quit time is the shared state to watch: quitting must not overwrite it while earnings wait,
 * or they would be lost. The remaining tests compare the layout and the config rows with what the
 * panel relies on.
 */
#include "engine/ui/screen.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/game_config.h"
#include "game/progression/patrol/patrol_button_controller.h"
#include "game/progression/patrol/patrol_controller.h"
#include "game/progression/patrol/patrol_manager.h"
#include "game/ui/rewards/rewards_panel.h"
#include "progression_fixture.h"

namespace qs {
namespace {

TEST(PatrolRules, IncomeGrowsWithErasAndCardsUpToItsCap) {
    using enum CurrencyType;
    const struct {
        CurrencyType currency;
        double hours;
        PatrolBonuses bonuses;
        // Four eras raise 100 an hour to 140, and three hours with a 20 percent card give 140 * 3
        // * 1.2 = 504. Ten hours are capped at eight, and negative time earns nothing. The third
        // bonus leaves diamonds alone; for prestige tokens the 50 replaces the 20 and is not added
        // to it.
        double income;
    } cases[] = {{Diamonds, 1, {4}, 140},         {Diamonds, 3, {4, 20}, 504},     {Diamonds, 10, {}, 800},
                 {Diamonds, -2, {}, 0},           {Diamonds, 1, {0, 20, 50}, 120}, {PrestigeToken, 1, {0, 20, 50}, 150},
                 {PrestigeToken, 1, {0, 20}, 120}};
    for (const auto& each : cases) {
        const CurrencyData row{.currencyType = each.currency,
                               .incomePerHour = 100,
                               .chapterBaseIncome = 10,
                               .maxIncomeDuration = {8, 0, 0}};
        EXPECT_EQ(PatrolIncome(row, TimeSpan::FromHours(each.hours), each.bonuses), each.income);
    }
}

class Patrol : public ProgressionFixture {
protected:
    Patrol() { Play("set CurrentChapterIndex int 3\nset PrestigeOnboardingCompleted int 1"); }

    static PatrolManager& Manager() { return *PatrolManager::Instance(); }
};

TEST_F(Patrol, TheCardBonusLiesClearOfTheTimedEventsCardAndOfThePassRow) {
    Play("launch");
    const PatrolButtonController& button = *PatrolButtonController::Instance();
    const Rect badge[] = {Screen::RectOf(button.cardImage->node()), Screen::RectOf(button.patrolOfferTMP->node())};
    for (const char* neighbour : {"TimedEventRow", "PassRow"}) {
        const Ref<Node> row = Scene::Root().FindDescendant(neighbour);
        // An assertion, as the loop below goes through the row and could not do so if it were
        // missing.
        ASSERT_TRUE(row) << neighbour;
        // Inactive graphics are included, because they could overlap the badge once they are
        // shown.
        for (const Ref<Graphic>& graphic : row->GetAllInChildren<Graphic>(Include::Inactive)) {
            for (const Rect& part : badge) {
                EXPECT_TRUE(IsEmpty(Intersect(part, Screen::RectOf(graphic->node())))) << graphic->node().Path();
            }
        }
    }
}

TEST_F(Patrol, AQuitStartsTheClockOnlyWhenNoReadableTimeIsStored) {
    Play("set LastQuitTime string yesterday\nlaunch");
    EXPECT_FALSE(Manager().HasCollectableCurrency());
    // The first quit finds no readable time and stores one. The second, two hours later, must
    // leave it alone, or the duration would drop to 0.
    Play("quit\nclock 7200\nlaunch\nquit\nlaunch");
    EXPECT_EQ(PatrolManager::GetOfflineDuration().Hours(), 2);
    EXPECT_TRUE(Manager().HasCollectableCurrency());
}

TEST_F(Patrol, WhatWaitedBeforeAFastPatrolCanStillBeClaimedOnce) {
    Play("set GemsCount int 1000\nset LastQuitTime string 03/01/2026 08:00:00\nlaunch\ntap @Patrol\nwait 0.5");
    // Noted before the fast patrol, which must not use up or change what already waits.
    const int waiting = Manager().GetCollectableCurrencies().at(0).second;
    Play("tap @FastPatrol\nwait 1\ntap 0.5 0.9\nwait 0.6\ntap @Close\nwait 0.5\ntap @Patrol\nwait 0.5");
    // Read after the fast patrol has paid out, so that its diamonds are not mistaken for the
    // claim.
    const int before = Balance(CurrencyType::Diamonds);
    Play("tap @Claim");
    // Claims a second time past the button; the balance below allows for one payment.
    PatrolController::Instance()->HandleOnClaim();
    EXPECT_EQ(Balance(CurrencyType::Diamonds), before + waiting);
}

TEST_F(Patrol, ACurrencyWithoutARewardItemIsPaidWithoutABox) {
    Play("set LastQuitTime string 03/01/2026 08:00:00\nlaunch");
    // Removes the item while the game runs, before the panel asks for it. The tokens must still be
    // paid, and the single box left is the one for diamonds.
    std::erase_if(Config().inventoryItems.Rows(),
                  [](const InventoryItem& item) { return item.currencyType == CurrencyType::PrestigeToken; });
    Play("tap @Patrol\nwait 0.5\ntap @Claim\nwait 1");
    EXPECT_GT(Balance(CurrencyType::PrestigeToken), 0);
    EXPECT_EQ(RewardsPanel::Instance()->rewardsContainer->ChildCount(), 1);
}

TEST_F(Patrol, FastPatrolsAreLimitedToTwoADay) {
    Play("set GemsCount int 1000\nlaunch");
    // Calls the handler directly, so the limit has to hold there and not just in the button's
    // state. Of three clicks two are charged.
    for (int i = 0; i < 3; ++i) PatrolController::Instance()->OnFastPatrolButtonClicked();
    EXPECT_EQ(Balance(CurrencyType::Gems), 1000 - 2 * Config().fastPatrolAmount);
    // Here the new day counts in the running scene, without a restart.
    Play("clock 86400\nwait 2");
    PatrolController::Instance()->OnFastPatrolButtonClicked();
    EXPECT_EQ(Balance(CurrencyType::Gems), 1000 - 3 * Config().fastPatrolAmount);
}

TEST_F(Patrol, TheRowsAreAsThePanelExpects) {
    Play("launch");
    const auto& rows = Config().currencies;
    // The order matters as well as the content: diamonds come first, then prestige tokens.
    EXPECT_EQ(rows.at(0).currencyType, CurrencyType::Diamonds);
    EXPECT_EQ(rows.at(1).currencyType, CurrencyType::PrestigeToken);
    EXPECT_EQ(Config().patrolUnlockTimeLineIndex, Config().FindFeatureUnlock(FeatureType::Patrol)->unlockedEraIndex);
    for (const CurrencyData& row : rows) {
        // The hourly income is kept in two places, which may differ by no more than rounding.
        EXPECT_NEAR(PatrolController::GetHourlyIncome(row.currencyType), row.incomePerHour, 0.004);
        EXPECT_NE(CurrencyManager::GetInventoryItemByCurrencyType(row.currencyType), nullptr);
    }
}

}  // namespace
}  // namespace qs
