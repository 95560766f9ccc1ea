/*
 * Queues popups in a launched game and follows them as they open, close and give way to the next.
 * The manager holds the popup on show as its current one, and the tests read its node's name to
 * tell which that is. Opening and closing take time, so each step waits before it looks.
 */
#include "engine/ui/button.h"
#include "engine/ui/ui_particles.h"
#include "game/ads/ad_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/shop/popups/popup_offer.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

class PopupQueue : public GameTest {
protected:
    PopupQueue() { Play("set IsChapterNew int 0\nset LevelNo int 42\nset CurrentChapterIndex int 4\nlaunch"); }

    static PopupOfferManager& Popups() { return *PopupOfferManager::Instance(); }
    // Gives "none" when no popup is current, so a test can compare one string in either case.
    static std::string Shown() { return Popups().currentPopup ? Popups().currentPopup->node().name : "none"; }
};

TEST_F(PopupQueue, PopupsShowOneAtATimeInTheOrderAsked) {
    using enum PopupOfferType;
    EXPECT_FALSE(Popups().AddPopupToQueue(static_cast<PopupOfferType>(99)));  // a type of no popup
    ASSERT_TRUE(Popups().AddPopupToQueue(NoAds));
    ASSERT_TRUE(Popups().AddPopupToQueue(GoToMinePopup));
    // The same type is asked for twice on purpose: the queue keeps both requests, and the popup
    // shows again after the other one.
    ASSERT_TRUE(Popups().AddPopupToQueue(NoAds));
    Play("wait 0.5");
    EXPECT_EQ(Shown(), "NoAdsPopup");
    bool closedAfterNext = false;
    // Records what is current at the moment the closing popup reports it. The next popup must
    // already be in place by then, so a listener never finds a gap between the two.
    Popups().currentPopup->OnPopupClosed.Add(Popups(), [&] { closedAfterNext = Shown() == "GoToMinePopup"; });
    Play("tap @NoAdsPopup/Close\nwait 0.5");
    EXPECT_TRUE(closedAfterNext);
    Play("tap @GoToMinePopup/Close\nwait 0.5");
    EXPECT_EQ(Shown(), "NoAdsPopup");
    Play("tap @NoAdsPopup/Close\nwait 0.5");
    EXPECT_EQ(Shown(), "none");
    EXPECT_FALSE(Popups().isPopupShown);
}

TEST_F(PopupQueue, AClosingPopupTakesNoMoreTaps) {
    const int gems = Balance(CurrencyType::Gems);
    ASSERT_TRUE(Popups().AddPopupToQueue(PopupOfferType::GemTopUpOffers));
    Play("wait 0.5");
    const Ref<PopupOffer> popup = Popups().currentPopup;
    // The button is found before the popup closes and is then invoked directly, with no frame in
    // between, so the click lands while the popup is on its way out.
    auto* pack = Scene::FindNamed("SmallGemPack")->GetInChildren<Button>();
    popup->ClosePopup();
    pack->onClickBound.Invoke();
    EXPECT_EQ(Balance(CurrencyType::Gems), gems);
}

TEST_F(PopupQueue, TheNoAdsOfferSwitchesAdsOffForGood) {
    ASSERT_TRUE(Popups().AddPopupToQueue(PopupOfferType::NoAds));
    // Taking the offer also has to close the popup, as nothing here taps its close button.
    Play("wait 0.5\ntap @TakeNoAds\nwait 0.5");
    EXPECT_TRUE(AdManager::AdsDisable());
    EXPECT_EQ(Shown(), "none");
}

TEST_F(PopupQueue, ThePetsCardPopupSparklesAsItOpens) {
    ASSERT_TRUE(Popups().AddPopupToQueue(PopupOfferType::PetCardPopup));
    Play("wait 0.5\nexpect Pets Card");
    const auto sparkles = Popups().currentPopup->node().GetInChildren<UiParticles>();
    ASSERT_TRUE(sparkles);
    EXPECT_TRUE(sparkles->IsPlaying());
}

TEST_F(PopupQueue, TheCardNoticesTellOfTheNextSkarvensCardAndOfThePrestigeCard) {
    using enum PopupOfferType;
    ASSERT_TRUE(Popups().AddPopupToQueue(SkarvenCardsOffer));
    Play("wait 0.5\nexpect Skarvens Card: Basic\nexpect-no 150 Daily\ntap @SkarvensCardPopup/Close\nwait 0.5");
    // The saved card is changed between two runs, as the offer depends on which cards are active.
    // With Basic active, the notice moves on to Premium.
    Play(
        "kill\nset Card_Skarvens_Basic_Data string {\"IsActive\":true,\"PurchaseDate\":\"2026-03-10 09:00:00\","
        "\"LastClaimDate\":\"\"}\nlaunch");
    ASSERT_TRUE(Popups().AddPopupToQueue(SkarvenCardsOffer));
    Play("wait 0.5\nexpect Skarvens Card: Premium\nexpect 150 Daily\ntap @SkarvensCardPopup/Close\nwait 0.5");
    ASSERT_TRUE(Popups().AddPopupToQueue(PrestigeCardsOffer));
    Play("wait 0.5\nexpect More on EachPrestige\nexpect After Prestige\ntap @PrestigeCardPopup/Close\nwait 0.5");
    EXPECT_EQ(Shown(), "none");
}

}  // namespace
}  // namespace qs
