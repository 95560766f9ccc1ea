/*
 * Checks the rules and the purchase labels of timed shop items, then the diamond offer button. The
 * plain rules run on the bare engine, while the label and button tests launch a game, build the
 * widget under the UI manager's panel and call its purchase method directly. What a purchase did
 * is read from the currency balances, the widget's own texts and flags, and a count of purchase
 * events.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/equipment/timed_item_purchase_label.h"
#include "game/shop/offers/shop_diamond_offer_button.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace qs {
namespace {

using TimedItemRules = EngineTest;

TEST_F(TimedItemRules, PacksStandInRowsOfTwoFromTheBottomWithAnOddLastOneInTheMiddle) {
    EXPECT_EQ(PackBoxPosition(0, 1), Vec2(0, 0));
    // Two packs fill a row, 80 apart both ways, and y grows upwards from -80. Index 4 is alone in
    // the third row, so its x is 0 instead of -40; a single pack is likewise at the origin.
    const Vec2 five[] = {{-40, -80}, {40, -80}, {-40, 0}, {40, 0}, {0, 80}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PackBoxPosition(i, 5), five[i]) << i;
    // The flag adds the word Pack to the title. The two numbers are printed as given, so working
    // out how many are left is up to the caller.
    EXPECT_EQ(TimedItemTitle(TimePeriod::Daily, "Gems", false, 2, 3), "Daily Gems\n<size=20>(2/3)</size>");
    EXPECT_EQ(TimedItemTitle(TimePeriod::Weekly, "Mega", true, 3, 3), "Weekly Mega Pack\n<size=20>(3/3)</size>");
}

class TimedItems : public GameTest {
protected:
    // The launch comes first because the label is built under a panel of the running game. The
    // count is the number of purchases already made, not the number left: at a limit of 3, a count
    // of 1 shows as (2/3).
    TimedItemPurchaseLabel& Item(const TimedShopItem& item, int count = 0) {
        Play("set IsChapterNew int 0\nset LevelNo int 30\nset CurrentChapterIndex int 2\nset GemsCount int 40\nlaunch");
        TimedItemPurchaseLabel& label = BuildTimedItemPurchaseLabel(*UIManager::Instance()->panelsPanel, item);
        label.InitLabel(count);
        TheEvents<CurrencyEvents>().OnTimedOfferPurchased.Add(label, [this] { ++purchases; });
        return label;
    }
    // Raised once for each OnTimedOfferPurchased event, so a refused purchase must leave it
    // unchanged.
    int purchases = 0;
};

TEST_F(TimedItems, AnAdvertItemIsFreeOnceAPeriodThenTakesAnAdvertEachUpToItsLimit) {
    // The cast is unchecked, so the kind in the item has to be the one for which the builder makes
    // this label class.
    auto& label = static_cast<TimedItemRVPurchaseLabel&>(
        Item({.kind = TimedItemKind::RewardedAd, .itemType = CurrencyType::PetFood, .itemAmount = 10}));
    EXPECT_TRUE(label.freeLabelTransform->IsActiveSelf());
    // The free one pays at once, without an advert, and the label then changes from its free look
    // to its advert look.
    label.TryGetItem();
    EXPECT_EQ(Balance(CurrencyType::PetFood), 10);
    EXPECT_FALSE(label.freeLabelTransform->IsActiveSelf());
    EXPECT_TRUE(label.rvLabelTransform->IsActiveSelf());
    label.TryGetItem();
    EXPECT_EQ(Balance(CurrencyType::PetFood), 10);  // not before the advert has run
    // The wait lets the advert run to its end, which is when the second 10 is paid.
    Play("until Placeholder Ad\nwait 6");
    EXPECT_EQ(Balance(CurrencyType::PetFood), 20);
    // Sets the count straight to the limit of 3 without buying a third. The call that follows must
    // then grant nothing, so the balance stays at 20 and the purchases at 2.
    label.InitLabel(3);
    label.TryGetItem();
    EXPECT_FALSE(label.rvLabelTransform->IsActiveSelf());
    EXPECT_FALSE(label.button->interactable);
    EXPECT_EQ(Balance(CurrencyType::PetFood), 20);
    EXPECT_EQ(purchases, 2);
}

TEST_F(TimedItems, AGemItemTakesExactlyItsPriceAndShortOfItOffersGems) {
    // The save holds 40 gems, exactly the price, so this also checks that having just enough is
    // enough.
    TimedItemPurchaseLabel& label =
        Item({.kind = TimedItemKind::Gem, .itemType = CurrencyType::Candy, .itemAmount = 100, .gemCost = 40});
    label.TryGetItem();
    EXPECT_EQ(Balance(CurrencyType::Gems), 0);
    EXPECT_EQ(Balance(CurrencyType::Candy), 100);
    EXPECT_EQ(label.itemTypeText->GetText(), "Daily Candy\n<size=20>(2/3)</size>");
    // Two are still left, but the gems are now 0. The refusal must come from the price alone, ask
    // for the gem popup and raise no purchase event.
    label.TryGetItem();
    EXPECT_EQ(Balance(CurrencyType::Candy), 100);
    EXPECT_EQ(PopupOfferManager::Instance()->requested.back(), PopupOfferType::GemTopUpOffers);
    EXPECT_EQ(purchases, 1);
}

// A long title (the artifacts' daily chest) shrinks to keep clear of its card's outline and rounded corners, rather
// than run to the edge.
TEST_F(TimedItems, ALongTitleKeepsClearOfItsCardsEdges) {
    TimedItemPurchaseLabel& label =
        Item({.kind = TimedItemKind::Gem, .timePeriod = TimePeriod::Daily, .itemType = CurrencyType::BronzeChest});
    game.Wait(0.1);
    const Rect card = Screen::RectOf(label.node());
    const Rect title = Screen::RectOf(label.itemTypeText->node());
    const Rect lines = label.itemTypeText->Bounds();
    // The text bounds are measured from the middle of the title's box, so the middle is added to
    // compare them with the card's edges on the screen.
    const float middle = (title.min.x + title.max.x) / 2;
    // Guards the two checks below: a title shrunk far too small would keep clear of the edges with
    // ease, so it must still fill over 80% of its box.
    EXPECT_GT(lines.Size().x, 0.8f * title.Size().x);
    EXPECT_GE(middle + lines.min.x - card.min.x, Theme::Outline + 8);
    EXPECT_GE(card.max.x - (middle + lines.max.x), Theme::Outline + 8);
}

TEST_F(TimedItems, AnOfferPackGivesEachOfItsRewardsWithinItsLimit) {
    TimedItemPurchaseLabel& label = Item({.kind = TimedItemKind::Offer,
                                          .timePeriod = TimePeriod::Monthly,
                                          .rewards = {{5, CurrencyType::PetEgg}, {300, CurrencyType::Candy}},
                                          .packType = PackType::Ultra,
                                          .maxAmount = 1});
    EXPECT_EQ(label.itemTypeText->GetText(), "Monthly Ultra Pack\n<size=20>(1/1)</size>");
    label.TryGetItem();
    // The limit of 1 is reached by the first call. If the second went through, the balances would
    // be 10 and 600 and the purchases 2.
    label.TryGetItem();
    EXPECT_EQ(Balance(CurrencyType::PetEgg), 5);
    EXPECT_EQ(Balance(CurrencyType::Candy), 300);
    EXPECT_EQ(purchases, 1);
}

/// A stored count at or above the item's limit, as after the limit was lowered, is sold out with none left.
TEST_F(TimedItems, ACountAboveTheLimitIsSoldOutWithNoneLeft) {
    // 1 is the limit itself, 2 and 7 lie above it. The number left must stop at 0, where a plain 1
    // - 7 would show -6.
    for (const int count : {1, 2, 7}) {
        SCOPED_TRACE(count);
        auto& label = static_cast<TimedItemGemPurhcaseLabel&>(Item(
            {.kind = TimedItemKind::Gem, .itemType = CurrencyType::Candy, .itemAmount = 100, .maxAmount = 1}, count));
        EXPECT_EQ(label.itemTypeText->GetText(), "Daily Candy\n<size=20>(0/1)</size>");
        EXPECT_EQ(label.gemCostText->GetText(), "Sold Out");
        EXPECT_FALSE(label.button->interactable);
        // Ends this game, so that Item can launch a new one in the next pass.
        Play("quit");
    }
}

using DiamondOffer = GameTest;

TEST_F(DiamondOffer, TheFreeClaimPaysAfterItsAdvertAndComesBackADayLaterAPricedOneBuysMoney) {
    // The stored reactivation time is deliberately not a number. It has to count as no time at
    // all, which leaves the free claim open.
    Play(
        "set IsChapterNew int 0\nset LevelNo int 30\nset CurrentChapterIndex int 2\n"
        "set FreeDiamondClaimReactivationTime string soon\nlaunch");
    // The fields are filled before Init, so that the state of the button right after it already
    // follows from them. The same diamondAmount is paid out in diamonds by the free button and in
    // money by the priced one.
    const auto make = [](bool free) -> ShopDiamondOfferButton& {
        kit::TileButton& button = kit::Button(UIManager::Instance()->panelsPanel, "Offer");
        ShopDiamondOfferButton& offer = button.node().Add<ShopDiamondOfferButton>();
        offer.isFreeButton = free;
        offer.price = 30;
        offer.diamondAmount = 20;
        offer._button = button;
        offer.Init();
        return offer;
    };
    ShopDiamondOfferButton& free = make(true);
    EXPECT_TRUE(free._button->interactable) << "an unreadable time is none";
    free.HandleButtonAction();
    Play("until Placeholder Ad\nwait 6");
    EXPECT_EQ(Balance(CurrencyType::Diamonds), 20);
    EXPECT_FALSE(free._button->interactable);
    // The time is stored as decimal text, the form in which it can be read back after a restart.
    EXPECT_EQ(Prefs::GetString(ShopDiamondOfferButton::ReactivationKey), std::to_string(free.ReactivationTime()));
    // Pressed again during the cooldown, by a direct call that a disabled button does not stop.
    // The six seconds would be enough for an advert to finish, so an unchanged 20 shows that none
    // was paid. The clock then moves on a day, and the last wait gives the button time to notice.
    free.HandleButtonAction();
    Play("wait 6\nclock 86400\nwait 1.5");
    EXPECT_EQ(Balance(CurrencyType::Diamonds), 20);
    EXPECT_TRUE(free._button->interactable);

    ShopDiamondOfferButton& priced = make(false);
    // The 20 diamonds from the free claim fall short of the price of 30.
    EXPECT_FALSE(priced._button->interactable);
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Diamonds, 10, "test");
    // Raised by hand after the balance has gone up to exactly 30, so that the button looks at its
    // price again.
    TheEvents<CurrencyEvents>().OnDiamondsAdded.Invoke();
    ASSERT_TRUE(priced._button->interactable);
    // The money is compared with its value before the purchase, since the save does not set it.
    const int money = Balance(CurrencyType::Money);
    priced.HandleButtonAction();
    EXPECT_EQ(Balance(CurrencyType::Diamonds), 0);
    EXPECT_EQ(Balance(CurrencyType::Money), money + 20);
    EXPECT_FALSE(priced._button->interactable);
}

}  // namespace
}  // namespace qs
