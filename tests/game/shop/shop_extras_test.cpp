/*
 * Calls shop features directly, as other code would, and checks the results in objects, in stored
 * prefs and on the screen. Launch writes a save and starts the game; after that the tests reach
 * the managers through their Instance() calls and use Play scripts for taps, waits and expected
 * text. A relaunch inside a test means that the instances have to be fetched again.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/energy/energy_manager.h"
#include "game/shop/cards/daily_reward_panel.h"
#include "game/shop/offers/gem_offers_manager.h"
#include "game/shop/panel/shop_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/navigation_bar_tab.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "support/game_test.h"

namespace qs {
namespace {

// What the shop offers to callers that the game itself does not have.
class ShopExtras : public GameTest {
protected:
    // Gems start at 0, so a test that ends with a balance of 0 shows that nothing was granted on
    // the way.
    void Launch(std::string_view extra = "") {
        Play(
            std::string(extra) +
            "\nset IsChapterNew int 0\nset PrestigeOnboardingCompleted int 1\nset CurrentChapterIndex int 4\n"
            "set PreviousWorldCompleteLevel int 40\nset LevelNo int 42\nset GemsCount int 0\nset ENERGY int 0\nlaunch");
    }
};

TEST_F(ShopExtras, AFreeGemClaimMadeElsewhereCountsOnceAndTheBadgeCanBeSetByHand) {
    Launch();
    GemOffersManager& gems = *GemOffersManager::Instance();
    ASSERT_TRUE(gems.CanClaimFreeGem());
    gems.RegisterFreeGemClaim();
    // The repeat must not take the quota below 0, nor fail.
    gems.RegisterFreeGemClaim();
    EXPECT_EQ(gems.GetFreeGemQuota(), 0);
    // The stored text is checked as well, since a quota of 0 in memory would not show that the
    // claim was saved.
    EXPECT_NE(Prefs::GetString(GemOffersManager::FreeGemQuotaPrefsKey).find("\"quota\":0"), std::string::npos);

    const auto badge = NavigationBar::Instance()->GetTab(NavigationBar::ShopPage)->exclamationMark;
    // Turned off first and then on, so that both checks rest on a call made here and not on the
    // state the launch left behind.
    ShopManager::Instance()->SetActiveExclamation(false);
    EXPECT_FALSE(badge->IsOn());
    ShopManager::Instance()->SetActiveExclamation(true);
    EXPECT_TRUE(badge->IsOn());
}

TEST_F(ShopExtras, TheOffersScrollToAPlaceAtTheShopsPace) {
    Launch();
    Play("tap @ShopTab\nwait 0.6");
    // The sign turns round: a height of -640 ends as a content position of +640. The scroll takes
    // time, hence the wait before the position is read.
    ShopManager::Instance()->OverrideSetContentHegiht(-640);
    Play("wait 0.5");
    EXPECT_NEAR(ShopManager::Instance()->View()->tabContents[ShopManager::OffersTab]->content->AnchoredPosition().y,
                640, 1);
}

TEST_F(ShopExtras, TheDailyRewardPanelShowsTheCardHeldAndHandsTheClaimToItsCaller) {
    Launch();
    DailyRewardPanel& panel = *DailyRewardPanel::Instance();
    // Both callbacks count into this one variable, so a total of 1 also shows that the first Init,
    // which opened nothing, made no claim.
    int claims = 0;
    panel.Init(PreviligeCardRarity::Premium, [&] { ++claims; });
    EXPECT_FALSE(panel.IsOpen());  // no Skarvens card held

    Play(
        "kill\nset Card_Skarvens_Basic_Data string {\"IsActive\":true,\"PurchaseDate\":\"2026-03-10 09:00:00\"}\n"
        "set Card_Skarvens_Premium_Data string {\"IsActive\":true,\"PurchaseDate\":\"2026-03-10 09:00:00\"}\nlaunch");
    // The panel is fetched again because the reference above dates from before the relaunch. Basic
    // is asked for while both cards are active, yet the Premium card is shown: the best card held
    // decides, not the argument.
    DailyRewardPanel::Instance()->Init(PreviligeCardRarity::Basic, [&] { ++claims; });
    Play("wait 0.6\nexpect Skarvens Card: Premium\nexpect 150\ntap @ClaimDailyReward\nwait 0.6\nexpect Rewards");
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(DailyRewardPanel::Instance()->IsOpen());
    // The panel grants nothing itself.
    EXPECT_EQ(Balance(CurrencyType::Gems), 0);
}

TEST_F(ShopExtras, TheEnergyCardComparesWithTheEnergyAsItIsWithTheGodSetsBonus) {
    Launch();
    Play(
        "tap @ShopTab\nwait 0.6\ntap @CardsTab\nwait 0.6\ndrag 0.5 0.75 0.5 0.4 1.5\nwait 0.6\nexpect 30/30 > 40/40\n"
        "expect 20m > 17m");
    // The flag is set before the event, so that whoever the event wakes reads the new state. The
    // bonus moves both sides alike: 30 > 40 becomes 35 > 45 and 20m > 17m becomes 5m > 2m, so the
    // card's own gain stays at 10 energy and 3m.
    EnergyManager::Instance()->isGodSetBonusActive = true;
    TheEvents<EquipmentEvents>().OnGodGearSetEnergyBonusStateChanged.Invoke();
    Play("expect 35/35 > 45/45\nexpect 5m > 2m");
}

}  // namespace
}  // namespace qs
